/*
 * Puts objects into the scene tree and turns changes of their state into lifecycle hooks. The
 * parent's child list or the scene's root list holds the shared pointer to an object, while the
 * links up to parent and scene are raw. Creating or attaching while creation hooks are deferred
 * only notes the object for later activation; otherwise a new component gets its hooks at once.
 * Changes of activity and enabled state go through ComponentLifecycle, and destruction requests go
 * to the current Runtime.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {

bool IsDestroyedObject(const Component& component) { return component.IsDestroyed(); }
bool IsDestroyedObject(const GameObject& object) { return object.IsDestroyed(); }

GameObject::GameObject(ConstructionKey, std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    auto object = std::make_shared<GameObject>(ConstructionKey{}, std::move(name));
    // Taken before the pointer is moved into a list; it stays valid because the list then owns the
    // object.
    GameObject& result = *object;
    if (parent != nullptr) {
        GameObject& parentObject = parent->Object();
        object->_parent = &parentObject;
        object->_scene = parentObject._scene;
        parentObject._children.push_back(std::move(object));
    } else {
        Scene& scene = Runtime::Current().Scenes().TargetScene();
        object->_scene = &scene;
        scene._roots.push_back(std::move(object));
    }
    if (Runtime::Current().AwakeDeferred()) {
        Runtime::Current().DeferActivation(result);
    }
    return result;
}

bool GameObject::ActiveInHierarchy() const
{
    // One inactive or destroyed ancestor is enough for false, so an object with _activeSelf set
    // still counts as inactive under it.
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf || object->_destroyed) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    // Must be read before the flag changes. Under an inactive parent it is false before and after,
    // so ActivityChanged finds no difference.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    ComponentLifecycle::ActivityChanged(*this, wasActive);
}

void GameObject::DontDestroyOnLoad()
{
    if (_parent != nullptr || _destroyed) {
        return;
    }
    Scene& persistent = Runtime::Current().Scenes().PersistentScene();
    if (_scene == &persistent) {
        return;
    }
    auto& roots = _scene->_roots;
    auto found = std::find_if(roots.begin(), roots.end(), [this](const auto& root) { return root.get() == this; });
    if (found == roots.end()) {
        return;
    }
    // The list may hold the only owning pointer, so erasing without this copy could destroy the
    // object while its own method runs.
    auto self = *found;
    roots.erase(found);
    persistent._roots.push_back(std::move(self));
    MoveToScene(&persistent);
}

void GameObject::MoveToScene(Scene* scene)
{
    _scene = scene;
    for (const auto& child : _children) {
        child->MoveToScene(scene);
    }
}

std::vector<std::shared_ptr<GameObject>>& GameObject::Siblings()
{
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void GameObject::Attach(std::shared_ptr<Component> component, const ComponentClass& type)
{
    Component& attached = *component;
    // Register reads _class and the hooks may use _object, so both are set first.
    attached._object = this;
    attached._class = &type;
    _components.push_back(std::move(component));
    Runtime& runtime = Runtime::Current();
    runtime.Register(attached);
    if (runtime.AwakeDeferred()) {
        runtime.DeferActivation(*this);
    } else {
        ComponentLifecycle::AwakeAndEnable(attached);
    }
}

Transform& Component::GetTransform() const { return _object->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _live; }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (enabled) {
        ComponentLifecycle::Enable(*this);
    } else {
        ComponentLifecycle::Disable(*this);
    }
}

void Component::StopRoutine(RoutineId id) { Runtime::Current().GetScheduler().Stop(id, this); }

void Component::StopAllRoutines() { Runtime::Current().GetScheduler().StopAllOf(this); }

void Destroy(GameObject* object)
{
    if (object == nullptr || object->IsDestroyRequested() || object->IsDestroyed()) {
        return;
    }
    Runtime::Current().QueueDestroy(object->shared_from_this());
}

void Destroy(Component* component)
{
    if (component == nullptr || component->IsDestroyed()) {
        return;
    }
    Runtime::Current().QueueDestroy(component->shared_from_this());
}

void Destroy(GameObject* object, float delaySeconds)
{
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    // The request flag is not tested here: a repeated request is dropped by QueueDestroy when its
    // time comes.
    Runtime::Current().QueueDestroy(object->shared_from_this(), delaySeconds);
}

}
