#pragma once

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/systems/SkillAim.h"

namespace Systems {

// The hero's grenade button: a press starts a grenade cast, a drag aims it by hand, and the release
// lets it throw at the dragged point or, after a tap, at the hero's automatic aim. The tutorial's two
// teaching flags restrict which kind of release is accepted. One instance at a time.
class GrenadeSkillSystem : public SkillAim {
public:
    GrenadeSkillSystem();

    [[nodiscard]] static GrenadeSkillSystem* Instance() { return _instance.Get(); }

    // Always raised with true.
    Engine::Event<bool> OnGrenadeThrownAuto;
    Engine::Event<bool> OnGrenadeThrownManual;
    Engine::Event<bool> OnGrenadeExploded;

    // Set by the tutorial: only a tap, or only a drag, is accepted as a release.
    bool IsTeachingAutoTargeting = false;
    bool IsTeachingManualTargeting = false;

    void InvokeGrenadeExplosion();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    static inline Engine::Handle<GrenadeSkillSystem> _instance;
};

}
