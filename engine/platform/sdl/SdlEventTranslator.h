#pragma once

#include "engine/math/Vector2.h"

#include <SDL.h>

#include <map>
#include <utility>

namespace Engine {

// Turns one SDL event into Input calls, in screen pixels with the origin at the bottom-left, and
// tells the platform about quit and background changes. The mouse events SDL makes up for touches
// (and the touches it makes up for the mouse) are dropped, so a tap is counted once. On a desktop the
// left mouse button is also a finger of our own, so that what a phone does by touch works by mouse.
class SdlEventTranslator {
public:
    enum class Outcome { Ignored, Input, Quit, Background, Foreground };

    // Window size in SDL's window coordinates and drawable size in pixels; they differ on high-DPI
    // screens.
    struct Surface {
        int windowWidth = 1;
        int windowHeight = 1;
        int drawableWidth = 1;
        int drawableHeight = 1;
    };

    void SetSurface(Surface surface) { _surface = surface; }
    [[nodiscard]] Outcome Translate(const SDL_Event& event);

    [[nodiscard]] Vector2 WindowToScreen(float x, float y) const;
    [[nodiscard]] Vector2 NormalizedToScreen(float x, float y) const;

private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

    Outcome TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    // type is SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP.
    Outcome MoveFinger(FingerKey key, Vector2 position, Uint32 type);
    void MouseAsFinger(Vector2 position, Uint32 type);
    Outcome TranslateWindow(const SDL_WindowEvent& window);
    Outcome EnterBackground();
    Outcome EnterForeground();
    [[nodiscard]] int FreeFingerId() const;

    Surface _surface;
    // SDL finger ids are large and device-scoped; the game sees small ids, reused once free.
    std::map<FingerKey, int> _fingers;
    bool _inBackground = false;
};

}
