#pragma once

#include "engine/core/ComponentClass.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Routine;
class Runtime;

using RoutineId = std::uint64_t;

// The component as a T (a subclass counts) or null; the exact class is tried first.
template <class T>
[[nodiscard]] T* ComponentAs(Component& component);

// Behaviour attached to a scene object. The engine calls the hooks below at fixed points:
// Awake when the component is created (or its object first becomes active), OnEnable and OnDisable
// as it becomes live or stops being live, Start once before its first Update, Update and LateUpdate
// every frame, OnDestroy when it is destroyed and OnApplicationQuit when the application quits.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& Object() const { return *_object; }
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    [[nodiscard]] bool HasStarted() const { return _started; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // Starts a routine owned by this component; it runs until its first wait at once. The routine
    // stops when the component is destroyed or its object becomes inactive; on an inactive object
    // it is refused (id 0).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentLifecycle;
    friend class Scheduler;
    template <class T>
    friend T* ComponentAs(Component& component);

    GameObject* _object = nullptr;
    const ComponentClass* _class = nullptr;
    // Creation order, given when the runtime registers the component.
    std::uint64_t _order = 0;
    // The routines this component owns, so that stopping them needs no search.
    std::vector<RoutineId> _routines;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    bool _startQueued = false;
};

namespace Detail {

// Per type asked for, whether each component class is one (1), is not (0) or is not known yet (-1).
template <class T>
std::vector<std::int8_t>& KnownClasses()
{
    static std::vector<std::int8_t> known;
    return known;
}

template <class T>
T* DownCast(Component& component)
{
    if constexpr (requires(Component* base) { static_cast<T*>(base); }) {
        return static_cast<T*>(&component);
    } else {
        return dynamic_cast<T*>(&component);
    }
}

}

template <class T>
T* ComponentAs(Component& component)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (component._class == &ComponentClassOf<T>()) {
                return Detail::DownCast<T>(component);
            }
            if constexpr (std::is_final_v<T>) {
                return nullptr;
            }
        }
        auto& known = Detail::KnownClasses<T>();
        const std::uint32_t id = component._class->id;
        if (id >= known.size()) {
            known.resize(id + 1, -1);
        }
        if (known[id] < 0) {
            known[id] = dynamic_cast<T*>(&component) != nullptr ? 1 : 0;
        }
        if (known[id] == 0) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            return Detail::DownCast<T>(component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
}

}
