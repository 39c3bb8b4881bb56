#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

#include <mutex>

namespace Core {

// Base of the game's managers: Instance finds the component in the loaded scenes or creates it on a
// new object named "(singleton) " + the type's full name. From the application's quit until the
// manager's object is destroyed it yields nothing, and while quitting it never creates an object.
// A deriving class that overrides OnApplicationQuit or OnDestroy calls these versions too.
template <class T>
class Singleton : public Engine::Component {
public:
    [[nodiscard]] static T* Instance()
    {
        if (_isShuttingDown || !Engine::Runtime::HasCurrent()) {
            return nullptr;
        }
        std::lock_guard lock(_lock);
        if (T* held = _instance.Get()) {
            return held;
        }
        Engine::Runtime& runtime = Engine::Runtime::Current();
        if (T* found = runtime.FindFirstObjectByType<T>()) {
            _instance = found;
            return found;
        }
        if (runtime.IsQuitting()) {
            return nullptr;
        }
        Engine::GameObject& object = Engine::GameObject::Create("(singleton) " + Engine::TypeName<T>());
        T& created = object.AddComponent<T>();
        _instance = &created;
        return &created;
    }

protected:
    void OnApplicationQuit() override { _isShuttingDown = true; }
    void OnDestroy() override
    {
        _isShuttingDown = false;
        StopAllRoutines();
    }

private:
    static inline Engine::Handle<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _isShuttingDown = false;
};

}
