#pragma once

#include "engine/events/Event.h"

namespace Engine {

// Application-wide moments that stores and players react to (flush preferences, pause sound).
// The platform raises them on the main thread; subscribers unsubscribe when they go away.
class AppLifecycle {
public:
    // The app is about to quit; raised once, before the runtime shuts down.
    static inline Event<> OnQuit;
    // The app went to the background (minimised, lost focus, or the OS is about to suspend it);
    // raised once per change, and the app may be killed without a quit afterwards.
    static inline Event<> OnBackground;
    // The app stopped under something that covers it, such as a full-screen advertisement (true), or
    // went on again (false). While it is stopped, scaled time stands still.
    static inline Event<bool> OnPause;
};

}
