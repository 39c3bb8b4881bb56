#pragma once

namespace Engine {

class Component;
class GameObject;

// Runs the engine hooks of components. An error raised by a hook is logged and play goes on.
class ComponentLifecycle {
public:
    static void AwakeAndEnable(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Start(Component& component);
    static void Update(Component& component);
    static void LateUpdate(Component& component);
    static void Destroy(Component& component);
    static void ApplicationQuit(Component& component);

    // Runs creation and enable hooks of every component that the activation made live; while
    // creation hooks are deferred, once the deferral ends.
    static void ActivateTree(GameObject& object);
    // Runs the disable hooks of every live component below and on the object and stops their routines.
    static void DeactivateTree(GameObject& object);
    // One of the two above when the object's activity in the hierarchy differs from wasActive.
    static void ActivityChanged(GameObject& object, bool wasActive);
};

}
