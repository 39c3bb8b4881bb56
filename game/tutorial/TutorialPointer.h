#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"

#include <vector>

namespace Engine {
class Image;
class RectTransform;
}

namespace Tutorial {

// The tutorial's animated hand: it taps, presses, drags or points at the control of the current step.
class TutorialPointer : public Engine::Component {
public:
    static constexpr float DeletionMoveSeconds = 1.0f;

    Engine::Handle<Engine::RectTransform> pointerRect;
    float clickAnimationDuration = 0.5f;
    float dragAnimationDuration = 1.0f;
    Engine::Handle<Engine::Image> pointerImage;
    // The tapping hand first, then the pressing or dragging hand; the last one points at the battle button.
    std::vector<Engine::SpriteRef> pointerSprites;
    // The running drag; none before the first.
    Engine::Sequence DragSequence;

    void ShowClickAnimation(Engine::Vector2 position);
    // From the start point to an enemy's screen point, with the aim preview drawn to the enemy's world point.
    void ShowDragAnimation(Engine::Vector2 startPosition, Engine::Vector2 endPosition, Engine::Vector2 actualPos);
    // To a random placed unit; hidden when there is none.
    void ShowDeletionAnimation();
    // At the first row of the upgrade menu's second card; hidden while that row is missing.
    void ShowUpgradeButtonAnimation();
    void PointToBattleButton();
    [[nodiscard]] Engine::Vector2 GetScaledPointerOffset() const;

protected:
    void OnDisable() override;

private:
    void UseSprite(std::size_t index);
    void Hide();
};

}
