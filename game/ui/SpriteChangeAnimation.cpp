/*
 * Cycles a list of sprites on an Image or a SpriteRenderer. Start picks the component, wraps it in
 * _setSprite and divides the duration among the sprites; Update then advances through that one
 * setter.
 */
#include "game/ui/SpriteChangeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace UI {

bool SpriteChangeAnimation::InitializeSpriteComponent()
{
    // An Image wins when both components are present. The setter holds a handle, so it does
    // nothing once the component is gone.
    if (auto* image = GetComponent<Engine::Image>()) {
        _setSprite = [target = Engine::Handle<Engine::Image>(image)](const Engine::SpriteRef& sprite) {
            if (auto* live = target.Get()) {
                live->SetSprite(sprite);
            }
        };
        return true;
    }
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) {
        _setSprite = [target = Engine::Handle<Engine::SpriteRenderer>(renderer)](const Engine::SpriteRef& sprite) {
            if (auto* live = target.Get()) {
                live->SetSprite(sprite);
            }
        };
        return true;
    }
    Engine::Log::Error("SpriteChangeAnimation requires either an Image or SpriteRenderer component.");
    return false;
}

void SpriteChangeAnimation::Start()
{
    if (!InitializeSpriteComponent()) {
        // Without a target _setSprite stays empty, and calling it would throw.
        SetEnabled(false);
        return;
    }
    _spriteCount = static_cast<int>(spriteList.size());
    // Four sprites over 1 s get 0.25 s each; an empty list avoids the division by zero.
    _frameDuration = _spriteCount > 0 ? animationDuration / static_cast<float>(_spriteCount) : 0.0f;
    _currentFrame = 0;
    if (_spriteCount > 0) {
        _setSprite(spriteList[0]);
    }
}

void SpriteChangeAnimation::Update()
{
    if (_spriteCount == 0) {
        return;
    }
    _elapsedTime += Engine::Time::DeltaTime();
    if (_elapsedTime >= _frameDuration) {
        // What lies beyond the frame's share is dropped.
        _elapsedTime = 0.0f;
        // The remainder wraps the last frame back to 0: with four sprites, 3 is followed by 0.
        _currentFrame = (_currentFrame + 1) % _spriteCount;
        _setSprite(spriteList[static_cast<std::size_t>(_currentFrame)]);
    }
}

}
