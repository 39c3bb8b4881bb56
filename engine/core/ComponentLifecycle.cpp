#include "engine/core/ComponentLifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskCanceled.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

template <class Hook>
void Guarded(Component& component, const char* hookName, Hook&& hook)
{
    try {
        hook();
    } catch (const TaskCanceled&) {
    } catch (...) {
        Log::CaughtError("Unhandled error in " + DemangledTypeName(typeid(component)) + "." + hookName);
    }
}

// Visits the children without copying the list: by index, and not stepping on when the hooks took
// the visited child out of the list, so that every child still listed is visited once.
template <class Visit>
void ForEachChild(GameObject& object, Visit&& visit)
{
    auto& children = object.Children();
    for (std::size_t i = 0; i < children.size();) {
        GameObject* child = children[i].get();
        visit(*child);
        if (i < children.size() && children[i].get() == child) {
            ++i;
        }
    }
}

void StopRoutines(Component& component)
{
    if (Runtime::HasCurrent()) {
        Runtime::Current().GetScheduler().StopAllOf(&component);
    }
}

}

void ComponentLifecycle::AwakeAndEnable(Component& component)
{
    if (component._destroyed || !component._object->ActiveInHierarchy()) {
        return;
    }
    if (!component._awoken) {
        component._awoken = true;
        Guarded(component, "Awake", [&] { component.Awake(); });
    }
    Enable(component);
}

void ComponentLifecycle::Enable(Component& component)
{
    if (component._live || !component._enabled || !component._awoken || component._destroyed ||
        !component._object->ActiveInHierarchy()) {
        return;
    }
    component._live = true;
    if (!component._started) {
        Runtime::Current().QueueStart(component);
    }
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void ComponentLifecycle::Disable(Component& component)
{
    if (!component._live) {
        return;
    }
    component._live = false;
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void ComponentLifecycle::Start(Component& component)
{
    component._started = true;
    Guarded(component, "Start", [&] { component.Start(); });
}

void ComponentLifecycle::Update(Component& component)
{
    Guarded(component, "Update", [&] { component.Update(); });
}

void ComponentLifecycle::LateUpdate(Component& component)
{
    Guarded(component, "LateUpdate", [&] { component.LateUpdate(); });
}

void ComponentLifecycle::Destroy(Component& component)
{
    if (component._destroyed) {
        return;
    }
    Disable(component);
    // Marked first, so that a routine started by the hooks below is refused.
    component._destroyed = true;
    StopRoutines(component);
    if (component._awoken) {
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
}

void ComponentLifecycle::ApplicationQuit(Component& component)
{
    Guarded(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
}

void ComponentLifecycle::ActivateTree(GameObject& object)
{
    if (Runtime::Current().AwakeDeferred()) {
        Runtime::Current().DeferActivation(object);
        return;
    }
    if (!object.ActiveInHierarchy() || object._destroyed) {
        return;
    }
    // Hooks may add components or children; walk by index over what exists now. Nothing listed is freed
    // before the end of the frame, so plain pointers are safe.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        AwakeAndEnable(*component);
    }
    ForEachChild(object, [](GameObject& child) { ActivateTree(child); });
}

void ComponentLifecycle::DeactivateTree(GameObject& object)
{
    // Routines end with their object's activity; a disabled component keeps them.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        Disable(*component);
        StopRoutines(*component);
    }
    ForEachChild(object, [](GameObject& child) { DeactivateTree(child); });
}

void ComponentLifecycle::ActivityChanged(GameObject& object, bool wasActive)
{
    const bool nowActive = object.ActiveInHierarchy();
    if (wasActive && !nowActive) {
        DeactivateTree(object);
    } else if (!wasActive && nowActive) {
        ActivateTree(object);
    }
}

}
