#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tutorial {

// The hand of the placement steps: it stands beside the ghost unit where the next unit goes.
class PlacementPointer : public Engine::Component {
public:
    static constexpr float HandScale = 0.8f;

    Engine::Handle<Engine::RectTransform> pointerRect;
    // The ghost units in placement order.
    std::vector<Engine::Handle<Engine::RectTransform>> dummyUnits;

    // Shows ghost unit index (hiding the one before) with the hand beside it; past the last ghost unit
    // hides the hand and the last one. The first placement only hides ghost unit 0.
    void ShowPlacementAnimation(int index, bool isFirstDummyUnit);
    void ShowClickAnimation(Engine::Vector2 position);
    [[nodiscard]] Engine::Vector2 GetScaledPointerOffset() const;

protected:
    void OnDisable() override;

private:
    void ShowGhost(int index, bool shown);
};

}
