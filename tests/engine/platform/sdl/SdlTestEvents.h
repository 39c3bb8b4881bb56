/*
 * Builds SDL events by hand for tests: each helper starts from an empty-brace event, sets the
 * type, and then fills only fields of the union member that belongs to that type.
 */
#pragma once

#include <SDL.h>

namespace SdlTestEvents {

/* The pressed state and click count are not filled in, so the type alone tells a press from a
   release. */
inline SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event MouseMotion(Uint32 which, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

/* The sign of y is stored as given; a flipped direction does not negate it here. */
inline SDL_Event Wheel(Uint32 which, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

/* SDL reports finger positions as fractions of the window from 0 to 1, not in pixels as for the
   mouse. */
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

inline SDL_Event Window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

inline SDL_Event OfType(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

}
