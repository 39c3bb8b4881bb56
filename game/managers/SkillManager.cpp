/*
 * Turns skill requests into projectiles. An aimed cast waits on its skill's channel until
 * ReleaseAim raises the release count or the battle ends, then asks mayFire, pays energy, fires
 * and refreshes the buttons. The archers' fire volley takes no aim from a button: it pays at once
 * and runs its waves in a routine, each arrow aimed at a randomly drawn enemy. _runningVolleys
 * counts those routines, and Update stops them when the battle is over.
 */
#include "game/managers/SkillManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/TaskCanceled.h"
#include "engine/log/Log.h"
#include "game/battle/BattleSounds.h"
#include "game/characters/Unit.h"
#include "game/core/Enums.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/UnitList.h"
#include "game/managers/UnitManager.h"
#include "game/projectiles/CatapultVolley.h"
#include "game/projectiles/FireVolley.h"

#include <string_view>

namespace Managers {
namespace {

using Characters::Unit;
using Constants = Core::NumericConstants;

constexpr float FlamingArrowVolume = 0.5f;
// Compared with squared lengths, so an aim shorter than 0.00001 counts as zero.
constexpr float ZeroAimSquared = 1e-10f;
constexpr std::string_view NotEnoughEnergy = "Not enough energy to throw fire volley!";

// What an aimed skill costs and what its cast logs when its wait is cancelled or its energy is short
// (nothing where empty).
struct AimedCast {
    float energyCost;
    std::string_view cancelled;
    std::string_view refused;
};

AimedCast CastOf(SkillManager::AimedSkill skill)
{
    switch (skill) {
    // The two skills report opposite cases: a grenade logs a cancelled wait and is silent when
    // energy is short, a fireball the reverse.
    case SkillManager::AimedSkill::Grenade: return {Constants::GrenadeEnergyCost, "Grenade throw cancelled.", {}};
    case SkillManager::AimedSkill::Fireball: return {Constants::CatapultVolleyEnergyCost, {}, NotEnoughEnergy};
    }
    return {};
}

void LogIfAny(std::string_view message)
{
    if (!message.empty()) {
        Engine::Log::Info(message);
    }
}

// A uniform draw among the living units of the list, or null when it has none.
const Unit* RandomUnit(const UnitList& units)
{
    const std::size_t count = units.Count();
    if (count == 0) {
        return nullptr;
    }
    // Empty places do not use up the draw. With 3 living units at places 0, 2 and 4 and wanted at
    // 2, places 0 and 2 lower it to 0 and place 4 is returned.
    std::size_t wanted = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count)));
    for (std::size_t place = 0; place < units.Span(); ++place) {
        if (const Unit* unit = units.At(place); unit != nullptr && wanted-- == 0) {
            return unit;
        }
    }
    return nullptr;
}

// The cast to int drops any fraction, so a cost of 2.9 would take 2. Without an EnergyManager
// nothing can be paid and the skill does not fire.
bool TryPay(float cost)
{
    EnergyManager* energy = EnergyManager::Instance();
    return energy != nullptr && energy->TryUseEnergy(static_cast<int>(cost));
}

void RefreshSkillButtons()
{
    if (EnergyManager* energy = EnergyManager::Instance()) {
        energy->CheckButtonInteractable();
    }
}

}

void SkillManager::Update()
{
    // A volley's later waves belong to its battle; they never fire into the screen that follows it.
    if (_runningVolleys > 0 && !UnitManager::IsBattleInProgress()) {
        StopAllRoutines();
        // A stopped routine never reaches its closing decrement, so the count is cleared by hand.
        _runningVolleys = 0;
    }
}

Engine::Task<std::optional<Engine::Vector3>> SkillManager::GetTargetPositionManual(AimedSkill skill)
{
    AimChannel& channel = Channel(skill);
    channel.isTargeting = true;
    isManualTargeting = false;
    // The count, not isTargeting, tells a release: if it is 4 now, ReleaseAim makes it 5 and the
    // casts waiting since 4 resume, even if another cast has set the flag again. A release made
    // before this line is not picked up.
    const std::uint64_t waitedFor = channel.releases;
    co_await Engine::WaitUntil([&channel, waitedFor] {
        return channel.releases != waitedFor || !UnitManager::IsBattleInProgress();
    }).BoundTo(this);
    if (channel.releases == waitedFor) {
        channel.isTargeting = false;
        co_return std::nullopt;
    }
    co_return channel.aim;
}

void SkillManager::ReleaseAim(AimedSkill skill, Engine::Vector3 aim)
{
    AimChannel& channel = Channel(skill);
    channel.aim = aim;
    ++channel.releases;
    channel.isTargeting = false;
}

void SkillManager::TryThrowFire(const UnitList& archerUnits)
{
    if (!TryPay(Constants::FireVolleyEnergyCost)) {
        Engine::Log::Info(NotEnoughEnergy);
        return;
    }
    ++_runningVolleys;
    StartRoutine(FireVolleyWavesRoutine(archerUnits));
    RefreshSkillButtons();
}

// Holds archerUnits by reference across its waits, so the list must outlive the routine. The list
// is walked afresh in each wave, so the archers that shoot are those in it at that moment.
Engine::Routine SkillManager::FireVolleyWavesRoutine(const UnitList& archerUnits)
{
    // Its volleyCooldown spaces the later waves. It is a Handle because the projectile may be gone
    // before a later wait; the pause then falls back to 0.5 seconds.
    Engine::Handle<Projectiles::FireVolley> first;
    for (int wave = 1; wave <= FireVolleyWaves; ++wave) {
        Battle::BattleSounds::Play(Core::Enums::Sound::FlamingArrowShot, FlamingArrowVolume);
        const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
        const UnitList* enemies = UnitManager::Instance() != nullptr ? &UnitManager::Instance()->EnemyUnits : nullptr;
        for (const Unit* archer : archerUnits) {
            if (prefabs == nullptr || !prefabs->fireVolleyPrefab) {
                Engine::Log::Error("No fire volley template is set; the archers shoot no fire arrows.");
                break;
            }
            const Unit* enemy = enemies != nullptr ? RandomUnit(*enemies) : nullptr;
            const Engine::Vector3 aim = enemy != nullptr ? enemy->GetTransform().Position() : DefaultSkillTarget;
            const Engine::Vector3 from = archer->GetTransform().Position();
            Engine::GameObject& arrow = Engine::Instantiate(*prefabs->fireVolleyPrefab, from);
            auto* volley = arrow.GetComponent<Projectiles::FireVolley>();
            if (volley == nullptr) {
                Engine::Log::Error("Fire volley prefab is missing FireVolley component!");
                Engine::Destroy(&arrow);
                continue;
            }
            volley->Initialize((aim - from).Normalized(), true, Constants::FireVolleyBaseDamage, aim, false);
            if (wave == 1 && !first) {
                first = volley;
            }
        }
        // No wait follows the last wave: three waves have two pauses.
        if (wave == FireVolleyWaves) {
            break;
        }
        const Projectiles::FireVolley* remembered = first.Get();
        co_await Engine::WaitForSeconds(remembered != nullptr ? remembered->volleyCooldown : DefaultVolleyCooldown);
        if (!UnitManager::IsBattleInProgress()) {
            break;
        }
    }
    --_runningVolleys;
}

// fire and mayFire are taken by value so that they live in the coroutine through the wait for the
// aim.
Engine::Task<void> SkillManager::Cast(AimedSkill skill, std::function<void(Engine::Vector3)> fire, std::function<bool()> mayFire)
{
    const AimedCast cast = CastOf(skill);
    std::optional<Engine::Vector3> aim;
    try {
        aim = co_await GetTargetPositionManual(skill);
    } catch (const Engine::TaskCanceled&) {
        LogIfAny(cast.cancelled);
        co_return;
    }
    if (!aim || (mayFire && !mayFire())) {
        co_return;
    }
    if (!TryPay(cast.energyCost)) {
        LogIfAny(cast.refused);
        co_return;
    }
    fire(*aim);
    RefreshSkillButtons();
}

void SkillManager::TryThrowVolley(const UnitList& catapultUnits)
{
    // The lambda keeps a reference to catapultUnits until the release, so the list must outlive
    // the waiting cast.
    Cast(AimedSkill::Fireball, [this, &catapultUnits](Engine::Vector3 aim) { ThrowCatapultVolley(catapultUnits, aim); }).Forget();
}

void SkillManager::ThrowCatapultVolley(const UnitList& catapultUnits, Engine::Vector3 aim)
{
    // Settled before the loop because the loop writes to aim, after which a zero test no longer
    // tells how the cast began.
    const bool automatic = aim.SqrMagnitude() < ZeroAimSquared;
    for (const Unit* catapult : catapultUnits) {
        auto* volley = catapult->GetComponent<Projectiles::CatapultVolley>();
        if (volley == nullptr) {
            Engine::Log::Error("Catapult " + catapult->Object().Name() + " has no CatapultVolley; it throws no fireball.");
            continue;
        }
        if (const Unit* target = catapult->TargetUnit()) {
            if (aim.SqrMagnitude() < ZeroAimSquared) {
                aim = target->GetTransform().Position();
            }
        } else if (automatic) {
            // The player's chosen point stands for every catapult; only an automatic cast looks ahead.
            const Engine::Transform& self = GetTransform();
            // GetTransform is the manager's own, not the catapult's: at the origin and unrotated
            // it gives a point 5 units along Up.
            aim = self.Position() + self.Up() * VolleyAimDistance;
        }
        volley->Initialize(aim, catapult->GetTransform().Position(), catapult->isPlayerUnit);
    }
}

}
