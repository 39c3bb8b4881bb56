#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <vector>

namespace UI {

// Shows its sprites one after another in a loop on the object's image or sprite renderer; one cycle
// lasts animationDuration seconds of game time (longer at a low frame rate: one frame at most per engine frame).
class SpriteChangeAnimation : public Engine::Component {
public:
    std::vector<Engine::SpriteRef> spriteList;
    float animationDuration = 0.01f;

    // Chooses the object's image, else its sprite renderer; false (with an error) when it has neither.
    bool InitializeSpriteComponent();

protected:
    void Start() override;
    void Update() override;

private:
    std::function<void(const Engine::SpriteRef&)> _setSprite;
    float _elapsedTime = 0.0f;
    int _currentFrame = 0;
    int _spriteCount = 0;
    float _frameDuration = 0.0f;
};

}
