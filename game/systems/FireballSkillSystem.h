#pragma once

#include "game/systems/SkillAim.h"

namespace Systems {

// The catapults' fireball-volley button: a press starts a volley cast, a drag wider than half the
// screen aims it by hand, and the release lets it throw at the dragged point or aim by itself.
class FireballSkillSystem : public SkillAim {
public:
    FireballSkillSystem();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    bool _isMultipleUnits = false;
};

}
