/*
 * Turns presses, drags and releases on the button into grenade throws by the battle's hero. The
 * press tries the throw and starts the aim, a drag may turn it into hand aiming, and the release
 * picks the dragged point or the hero's own target and announces which it was. Two teaching flags
 * each block one kind of aiming.
 */
#include "game/systems/GrenadeSkillSystem.h"

#include "engine/core/GameObject.h"
#include "game/characters/Hero.h"
#include "game/core/NumericConstants.h"
#include "game/managers/SkillManager.h"
#include "game/managers/UnitManager.h"
#include "game/tutorial/TutorialManager.h"

namespace Systems {
namespace {

using Managers::SkillManager;

Characters::Hero* BattleHero()
{
    const Managers::UnitManager* units = Managers::UnitManager::Instance();
    return units != nullptr ? units->hero.Get() : nullptr;
}

void HideTutorialOverlay()
{
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    if (tutorial == nullptr || !tutorial->tutorialActive) {
        return;
    }
    if (Engine::GameObject* panel = tutorial->backgroundPanel.Get()) {
        panel->SetActive(false);
    }
    if (Engine::Component* pointer = tutorial->tutorialPointer.Get()) {
        pointer->Object().SetActive(false);
    }
}

}

GrenadeSkillSystem::GrenadeSkillSystem()
    : SkillAim(SkillManager::AimedSkill::Grenade, Core::NumericConstants::GrenadeExplosionRadius)
{
}

void GrenadeSkillSystem::Awake()
{
    // The first instance stays; a later one destroys its object and returns before the base class
    // is set up.
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
    SkillAim::Awake();
}

void GrenadeSkillSystem::InvokeGrenadeExplosion()
{
    if (OnGrenadeExploded.HasSubscribers()) {
        OnGrenadeExploded.Raise(true);
    }
}

void GrenadeSkillSystem::OnPointerDown(const Engine::PointerEvent&)
{
    Characters::Hero* hero = BattleHero();
    SkillManager* skills = SkillManager::Instance();
    if (hero == nullptr || skills == nullptr) {
        return;
    }
    hero->TryThrowGrenade();
    Press(*skills, hero->GetTransform().Position());
}

void GrenadeSkillSystem::OnDrag(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    // While automatic aiming is being taught, drags are ignored.
    if (IsTeachingAutoTargeting || skills == nullptr) {
        return;
    }
    // The tutorial panel and pointer are hidden once Drag reports true, and not on the press.
    if (Drag(*skills, SkillManager::GrenadeDragThreshold, false)) {
        HideTutorialOverlay();
    }
}

void GrenadeSkillSystem::OnPointerUp(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    if (skills == nullptr) {
        return;
    }
    Engine::Vector3 aim;
    Engine::Event<bool>* thrown = nullptr;
    // An empty result means no hand aim, so the hero supplies the target. A kind of aim that the
    // current lesson does not allow returns early, with no event raised and no Release.
    if (const std::optional<Engine::Vector3> dragged = HandAim(*skills)) {
        if (IsTeachingAutoTargeting) {
            return;
        }
        aim = *dragged;
        thrown = &OnGrenadeThrownManual;
    } else {
        const Characters::Hero* hero = BattleHero();
        if (IsTeachingManualTargeting || hero == nullptr) {
            return;
        }
        aim = hero->GetGrenadeTargetPosition();
        thrown = &OnGrenadeThrownAuto;
    }
    // Subscribers hear of the throw before Release is called.
    if (thrown->HasSubscribers()) {
        thrown->Raise(true);
    }
    Release(*skills, aim);
}

}
