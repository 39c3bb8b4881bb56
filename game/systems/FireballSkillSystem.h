#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandler.h"

namespace Systems {

class GrenadeTargetingVisuals;

// The catapults' fireball-volley button: a press starts a volley cast, a drag wider than half the
// screen aims it by hand, and the release lets it throw at the dragged point or aim by itself.
class FireballSkillSystem : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    [[nodiscard]] bool HandlesPointerDown() const override { return true; }
    [[nodiscard]] bool HandlesClick() const override { return false; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Handle<GrenadeTargetingVisuals> _grenadeTargetingVisuals;
    float _explosionRadius = 0.0f;
    Engine::Vector3 _startPosition;
    bool _isMultipleUnits = false;
};

}
