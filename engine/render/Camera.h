#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

// An orthographic camera looking down the z axis at the battlefield.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.2f, 0.3f, 0.2f, 1.0f};

    // The first enabled camera tagged as main, else the first camera found.
    [[nodiscard]] static Camera* Main();
    bool isMain = true;

    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screenPoint) const;
};

}
