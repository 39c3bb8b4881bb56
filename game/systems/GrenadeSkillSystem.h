#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandler.h"

namespace Systems {

class GrenadeTargetingVisuals;

// The hero's grenade button: a press starts a grenade cast, a drag aims it by hand, and the release
// lets it throw at the dragged point or, after a tap, at the hero's automatic aim. The tutorial's two
// teaching flags restrict which kind of release is accepted. One instance at a time.
class GrenadeSkillSystem : public Engine::Component, public Engine::PointerHandler {
public:
    [[nodiscard]] static GrenadeSkillSystem* Instance() { return _instance.Get(); }

    // The main camera's view corners at the near plane; the fireball button reads them too.
    Engine::Vector3 mapMin;
    Engine::Vector3 mapMax;

    // Always raised with true.
    Engine::Event<bool> OnGrenadeThrownAuto;
    Engine::Event<bool> OnGrenadeThrownManual;
    Engine::Event<bool> OnGrenadeExploded;

    // Set by the tutorial: only a tap, or only a drag, is accepted as a release.
    bool IsTeachingAutoTargeting = false;
    bool IsTeachingManualTargeting = false;

    void InvokeGrenadeExplosion();
    void CalculateMapBoundaries();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    [[nodiscard]] bool HandlesPointerDown() const override { return true; }
    [[nodiscard]] bool HandlesClick() const override { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    static inline Engine::Handle<GrenadeSkillSystem> _instance;
    Engine::Handle<GrenadeTargetingVisuals> _grenadeTargetingVisuals;
    float _explosionRadius = 0.0f;
    Engine::Vector3 _startPosition;
};

}
