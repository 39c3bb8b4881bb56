#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Managers {

class UnitList;

// Casts the energy skills: the aim the skill buttons hand to waiting casts, the archers' fire volley
// in waves and the catapults' fireball volley. A skill pays when it fires, not when its button is pressed.
class SkillManager : public Core::Singleton<SkillManager> {
public:
    // The skills whose casts wait for their button's release; each waits for its own button.
    enum class AimedSkill { Grenade = 0, Fireball = 1 };

    static constexpr int FireVolleyWaves = 3;
    static constexpr float DefaultVolleyCooldown = 0.5f;
    static constexpr Engine::Vector3 DefaultSkillTarget{0.0f, 5.0f, 0.0f};
    static constexpr float VolleyAimDistance = 5.0f;
    static constexpr float GrenadeDragThreshold = 15.0f;

    // The press under way aims by hand.
    bool isManualTargeting = false;
    // Screen point of the press.
    Engine::Vector2 initialTouchPosition;
    // The point aimed by hand during the press under way; empty until its drag has aimed.
    std::optional<Engine::Vector3> targetPos;

    // A cast of the skill waits for its button's release.
    [[nodiscard]] bool IsTargeting(AimedSkill skill) const { return Channel(skill).isTargeting; }
    // Waits until the skill's button is released and yields the aim handed over then; the zero vector
    // asks the catapult volley to aim by itself. Yields nothing when the battle ends first, so that the
    // cast neither throws nor pays in a later battle.
    [[nodiscard]] Engine::Task<std::optional<Engine::Vector3>> GetTargetPositionManual(AimedSkill skill);
    // The release of the skill's button: every cast waiting for it resumes with the aim at the next update.
    void ReleaseAim(AimedSkill skill, Engine::Vector3 aim);
    // One cast of an aimed skill: it waits for its button's release, pays the skill's energy, fires at the
    // aim and refreshes the skill buttons. When mayFire is given and answers false once the aim has come
    // (its caster is gone), the cast neither pays nor fires.
    [[nodiscard]] Engine::Task<void> Cast(AimedSkill skill, std::function<void(Engine::Vector3)> fire,
                                          std::function<bool()> mayFire = {});

    void TryThrowFire(const UnitList& archerUnits);
    void TryThrowVolley(const UnitList& catapultUnits);

    [[nodiscard]] int RunningVolleys() const { return _runningVolleys; }

protected:
    void Update() override;

private:
    struct AimChannel {
        bool isTargeting = false;
        std::uint64_t releases = 0;
        Engine::Vector3 aim;
    };

    [[nodiscard]] AimChannel& Channel(AimedSkill skill) { return _channels[static_cast<std::size_t>(skill)]; }
    [[nodiscard]] const AimChannel& Channel(AimedSkill skill) const { return _channels[static_cast<std::size_t>(skill)]; }
    Engine::Routine FireVolleyWavesRoutine(const UnitList& archerUnits);
    void ThrowCatapultVolley(const UnitList& catapultUnits, Engine::Vector3 aim);

    std::array<AimChannel, 2> _channels;
    int _runningVolleys = 0;
};

}
