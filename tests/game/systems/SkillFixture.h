#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Hero.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/SkillManager.h"
#include "game/projectiles/Grenade.h"
#include "tests/game/battle/BattleFixture.h"

#include <functional>
#include <vector>

namespace GameTests {

// A battle with the skill buttons shown, energy that does not fill by itself and a hero that stands
// still and shoots nobody, so that every throw and payment comes from the skills.
class SkillFixture : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        Hero().speed = 0.0f;
        Hero().attackRange = 0.01f;
    }

    void TearDown() override { Engine::Input::Reset(); }

    [[nodiscard]] static Managers::EnergyManager& Energy() { return *Managers::EnergyManager::Instance(); }
    [[nodiscard]] static Managers::SkillManager& Skills() { return *Managers::SkillManager::Instance(); }
    [[nodiscard]] static Core::ObjectReferences& Objects() { return *Core::ObjectReferences::Instance(); }
    [[nodiscard]] static Characters::Hero& HeroSkill() { return *Units().hero; }

    // Starts the battle from the set-up screen, as the battle button does, with exactly this much energy.
    void BattleWithEnergy(int energy)
    {
        Game().ChangeGameState(GameState::Setup);
        StartBattle();
        Energy().SetFillRate(0.0f);
        Energy().IncreaseEnergy(energy - Energy().CurrentEnergy());
        world.Step();
    }

    [[nodiscard]] static Engine::Vector2 ScreenOf(Engine::Vector3 point) { return Objects().mainCamera->WorldToScreenPoint(point); }
    [[nodiscard]] static Engine::Vector3 FieldOf(Engine::Vector2 screen)
    {
        Engine::Vector3 point = Objects().mainCamera->ScreenToWorldPoint(screen);
        point.z = 0.0f;
        return point;
    }
    [[nodiscard]] static Engine::Vector2 CentreOf(const Engine::Button& button)
    {
        const auto* rect = button.GetComponent<Engine::RectTransform>();
        return rect->LocalPointToScreenPoint(rect->LocalRect().Center()).value();
    }
    // Just inside the button's upper edge: a short move up leaves the interface for the field.
    [[nodiscard]] static Engine::Vector2 TopOf(const Engine::Button& button)
    {
        const auto* rect = button.GetComponent<Engine::RectTransform>();
        const Engine::Rect local = rect->LocalRect();
        return rect->LocalPointToScreenPoint({local.Center().x, local.Max().y}).value() - Engine::Vector2{0.0f, 2.0f};
    }

    // Each touch event is fed at the start of one frame, as the platform would; the waiting casts resume
    // in the frame of the release.
    void Press(Engine::Vector2 at) { Touch([at] { Engine::Input::TouchDown(0, at); }); }
    void Move(Engine::Vector2 to) { Touch([to] { Engine::Input::TouchMove(0, to); }); }
    void Release(Engine::Vector2 at) { Touch([at] { Engine::Input::TouchUp(0, at); }); }
    void Touch(std::function<void()> feed)
    {
        world.Platform().QueueInput(std::move(feed));
        world.Step();
    }

    // The grenades of the given blast radius in the scene, oldest first.
    [[nodiscard]] std::vector<Projectiles::Grenade*> GrenadesOfRadius(float explosionRadius) const
    {
        std::vector<Projectiles::Grenade*> found;
        for (Projectiles::Grenade* grenade : const_cast<TestSupport::GameWorld&>(world).Runtime().FindObjectsByType<Projectiles::Grenade>()) {
            if (grenade->explosionRadius == explosionRadius) {
                found.push_back(grenade);
            }
        }
        return found;
    }
};

}
