#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>

namespace Engine {

class GameObject;
class Transform;
class Routine;
class Runtime;

using RoutineId = std::uint64_t;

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

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

}
