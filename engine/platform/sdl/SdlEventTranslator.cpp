/*
 * Feeds SDL events into the engine's Input and tells the caller by an Outcome whether an event was
 * input, a quit, a move to or from the background, or ignored. Positions are converted from SDL's
 * top-left origin to drawable pixels with the origin at the bottom left. The left mouse button
 * also acts as a finger, and both kinds of finger go through MoveFinger, which maps SDL's finger
 * keys to small engine ids in _fingers. Entering the background drops the fingers.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

std::optional<int> EngineButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
    }
}

// Keeps the scale finite when the window reports a width or height of zero.
float SafeDivisor(int value) { return static_cast<float>(std::max(value, 1)); }

}

// Scales window units to drawable pixels and flips the y axis. With a window of 800 by 600 and a
// drawable of 1600 by 1200, the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 SdlEventTranslator::WindowToScreen(float x, float y) const
{
    const float scaleX = static_cast<float>(_surface.drawableWidth) / SafeDivisor(_surface.windowWidth);
    const float scaleY = static_cast<float>(_surface.drawableHeight) / SafeDivisor(_surface.windowHeight);
    return {x * scaleX, static_cast<float>(_surface.drawableHeight) - y * scaleY};
}

Vector2 SdlEventTranslator::NormalizedToScreen(float x, float y) const
{
    return {x * static_cast<float>(_surface.drawableWidth), (1.0f - y) * static_cast<float>(_surface.drawableHeight)};
}

SdlEventTranslator::Outcome SdlEventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL can make mouse events out of touches. The same touch also arrives as a finger event,
        // so taking both would count it twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return Outcome::Ignored;
        }
        Input::MouseMove(WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        // A mouse moving with the left button up must not move a finger, as a real finger has no
        // hover.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            MouseAsFinger(Input::MousePosition(), SDL_FINGERMOTION);
        }
        return Outcome::Input;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return Outcome::Ignored;
        }
        const auto button = EngineButton(event.button.button);
        if (!button) {
            return Outcome::Ignored;
        }
        // The position is set before the button changes, so the press or release lands where the
        // event happened and not at the last motion.
        Input::MouseMove(WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        Input::MouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        if (*button == 0) {
            MouseAsFinger(Input::MousePosition(), event.type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN : SDL_FINGERUP);
        }
        return Outcome::Input;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return Outcome::Ignored;
        }
        const float notches = static_cast<float>(event.wheel.y);
        // A flipped wheel reports its values with the opposite sign; negating them gives both
        // settings the same direction.
        Input::MouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        return Outcome::Input;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event.tfinger, event.type);
    case SDL_WINDOWEVENT:
        return TranslateWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        return EnterBackground();
    case SDL_APP_DIDENTERFOREGROUND:
        return EnterForeground();
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Outcome::Quit;
    default:
        return Outcome::Ignored;
    }
}

SdlEventTranslator::Outcome SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type)
{
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return Outcome::Ignored;
    }
    return MoveFinger({finger.touchId, finger.fingerId}, NormalizedToScreen(finger.x, finger.y), type);
}

void SdlEventTranslator::MouseAsFinger(Vector2 position, Uint32 type)
{
    // SDL's own touches from the mouse are dropped, so this key is free for ours.
    MoveFinger({SDL_MOUSE_TOUCHID, 0}, position, type);
}

// Starts, moves or ends the touch behind a key; a type other than down or motion counts as up.
SdlEventTranslator::Outcome SdlEventTranslator::MoveFinger(FingerKey key, Vector2 position, Uint32 type)
{
    const auto found = _fingers.find(key);
    if (type == SDL_FINGERDOWN) {
        // A finger that comes down again without an up in between keeps its id, so its stale touch is replaced.
        const int id = found != _fingers.end() ? found->second : FreeFingerId();
        _fingers[key] = id;
        Input::TouchDown(id, position);
        return Outcome::Input;
    }
    // A motion or up without a known down is dropped, for instance from a finger still held when
    // EnterBackground cleared the map. It counts again after its next down.
    if (found == _fingers.end()) {
        return Outcome::Ignored;
    }
    if (type == SDL_FINGERMOTION) {
        Input::TouchMove(found->second, position);
    } else {
        Input::TouchUp(found->second, position);
        // Erased last, because the call above still reads the id through this iterator.
        _fingers.erase(found);
    }
    return Outcome::Input;
}

SdlEventTranslator::Outcome SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& window)
{
    switch (window.event) {
    // Shown and hidden are left out: creating the renderer may hide and show the window again.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return EnterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return EnterForeground();
    default:
        return Outcome::Ignored;
    }
}

SdlEventTranslator::Outcome SdlEventTranslator::EnterBackground()
{
    // Fingers down while the app leaves may never report their up.
    Input::CancelTouches();
    _fingers.clear();
    // Minimizing can bring both a minimized and a focus lost event, and mobile systems send two
    // background events. The flag lets only the first one report the change, while touches are
    // cancelled each time.
    if (_inBackground) {
        return Outcome::Ignored;
    }
    _inBackground = true;
    return Outcome::Background;
}

SdlEventTranslator::Outcome SdlEventTranslator::EnterForeground()
{
    if (!_inBackground) {
        return Outcome::Ignored;
    }
    _inBackground = false;
    return Outcome::Foreground;
}

// Finds the lowest id that isn't busy: with 0 and 2 held it returns 1. The search ends because
// only finitely many ids can be busy.
int SdlEventTranslator::FreeFingerId() const
{
    // An id is busy while a finger holds it or while its ended touch is still visible this frame.
    auto busy = [this](int id) {
        for (const auto& entry : _fingers) {
            if (entry.second == id) {
                return true;
            }
        }
        for (int index = 0; index < Input::TouchCount(); ++index) {
            if (Input::GetTouch(index).fingerId == id) {
                return true;
            }
        }
        return false;
    };
    int id = 0;
    while (busy(id)) {
        ++id;
    }
    return id;
}

}
