#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A named object of a scene with a transform, children and components. Objects are created
// through Create or Instantiate and removed through Destroy, which takes effect at the end of the frame.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object in the scene being built, else in the active scene, or under a parent.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    [[nodiscard]] bool IsDestroyRequested() const { return _destroyRequested; }

    // Keeps this root object across scene loads.
    void DontDestroyOnLoad();

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), ComponentClassOf<T>());
        return result;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (component->_destroyed) {
                continue;
            }
            if (auto* match = ComponentAs<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        ForEachComponent<T>([&result](T& match) { result.push_back(&match); });
        return result;
    }

    // Visits the components of the type, as GetComponents lists them, without building a list. The
    // visit must not remove components.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const
    {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component& component = *_components[i];
            if (component._destroyed) {
                continue;
            }
            if (auto* match = ComponentAs<T>(component)) {
                visit(*match);
            }
        }
    }

    // Depth first, this object included; inactive objects only when asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (child->_removalPending) {
                continue;
            }
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        if (auto* existing = GetComponent<T>()) {
            return *existing;
        }
        return AddComponent<T>();
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    // Destroyed children stay listed here until the end of the frame; the transform's child access skips them.
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    [[nodiscard]] GameObject* Parent() const { return _parent; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend class ComponentLifecycle;
    struct ConstructionKey {};

public:
    GameObject(ConstructionKey, std::string name);

private:
    void Attach(std::shared_ptr<Component> component, const ComponentClass& type);

    // Puts the object and everything below it in the scene.
    void MoveToScene(Scene* scene);
    // The list the object is kept in: its parent's children, else its scene's roots.
    [[nodiscard]] std::vector<std::shared_ptr<GameObject>>& Siblings();

    std::string _name;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _destroyed = false;
    // Destroyed while in its parent's (or scene's) list; the runtime removes it at the end of the frame.
    bool _removalPending = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform _transform{*this};
    std::vector<std::shared_ptr<GameObject>> _children;
    std::size_t _childrenPendingRemoval = 0;
    std::vector<std::shared_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const
{
    return _object->GetComponent<T>();
}

// Deferred destruction: the object (with its children) or component is removed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys the object once the given seconds of scaled time have passed.
void Destroy(GameObject* object, float delaySeconds);

}
