#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Managers {
class SkillManager;
}

namespace Systems {

class GrenadeTargetingVisuals;

// The aiming by drag that the grenade and fireball buttons share.
class SkillAim {
public:
    SkillAim() = delete;

    // The pointer in screen pixels: the first touch, else the mouse.
    [[nodiscard]] static Engine::Vector2 PointerPosition();
    // The main camera's view corners at the near plane: the lower left and the upper right.
    static void ViewCorners(Engine::Vector3& mapMin, Engine::Vector3& mapMax);
    // The battlefield point (z = 0) under the screen point, clamped to the view's sides and top and to the
    // field's lower limit; nothing when the ray misses the field.
    [[nodiscard]] static std::optional<Engine::Vector3> PointOnField(Engine::Vector2 screenPoint, Engine::Vector3 mapMin,
                                                                     Engine::Vector3 mapMax);
    // One drag event of a press: farther than the threshold from the press point it aims by hand, the aim
    // follows the pointer while it is over no interface element, and the preview shows the aim from the
    // start point once there is one; nearer, the preview is hidden. Answers whether it aims by hand.
    static bool Drag(Managers::SkillManager& skills, float threshold, Engine::Vector3 mapMin, Engine::Vector3 mapMax,
                     const Engine::Handle<GrenadeTargetingVisuals>& preview, Engine::Vector3 start, float explosionRadius,
                     bool isMultipleUnits);
    static void HidePreview(const Engine::Handle<GrenadeTargetingVisuals>& preview);
    // The start of a press: the press point kept, automatic aim, and no aim left over from an earlier press.
    static void Press(Managers::SkillManager& skills);
};

}
