#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandler.h"
#include "game/managers/SkillManager.h"

#include <optional>

namespace Systems {

class GrenadeTargetingVisuals;

// What the grenade and fireball buttons share: a press that keeps its point, a drag that aims by hand
// within the view and draws the preview, and a release that hands the aim to the skill's waiting casts.
class SkillAim : public Engine::Component, public Engine::PointerHandler {
public:
    // The main camera's view corners at the near plane: the lower left and the upper right.
    Engine::Vector3 mapMin;
    Engine::Vector3 mapMax;

    void CalculateMapBoundaries();

    [[nodiscard]] bool HandlesPointerDown() const override { return true; }
    [[nodiscard]] bool HandlesClick() const override { return false; }

protected:
    SkillAim(Managers::SkillManager::AimedSkill skill, float explosionRadius);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The start of a press, after its cast started: the press point kept, automatic aim, no aim left
    // over from an earlier press, and the view's corners taken again (a window can be resized).
    void Press(Managers::SkillManager& skills, Engine::Vector3 startPosition);
    // One drag event: farther than the threshold from the press point it aims by hand, the aim follows
    // the pointer while it is over no interface element, and the preview shows the aim once there is
    // one; nearer, the preview is hidden. Answers whether it aims by hand.
    bool Drag(Managers::SkillManager& skills, float threshold, bool isMultipleUnits);
    // The point the press aimed at by hand; nothing after a tap, or after a drag that never found the field.
    [[nodiscard]] static std::optional<Engine::Vector3> HandAim(const Managers::SkillManager& skills);
    // An accepted release: every cast waiting for the skill resumes with the aim, and the preview goes.
    void Release(Managers::SkillManager& skills, Engine::Vector3 aim);

private:
    void HidePreview();

    const Managers::SkillManager::AimedSkill _skill;
    Engine::Handle<GrenadeTargetingVisuals> _grenadeTargetingVisuals;
    const float _explosionRadius;
    Engine::Vector3 _startPosition;
};

}
