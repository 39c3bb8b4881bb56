#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace Engine {

// Stored objects loaded by name, like assets kept outside any scene. A stored object is a
// function that builds a fresh copy of it in the scene being built, else in the active scene.
class Resources {
public:
    using Builder = std::function<GameObject&()>;

    // A later registration under the same name replaces the earlier one.
    static void Register(const std::string& name, Builder build);
    [[nodiscard]] static bool Contains(const std::string& name);

    // A new copy of the stored object and its component of type T; nothing, with an error logged,
    // when no object is stored under the name or the copy has no such component.
    template <class T>
    [[nodiscard]] static T* Instantiate(const std::string& name)
    {
        GameObject* copy = Build(name);
        if (copy == nullptr) {
            return nullptr;
        }
        if (T* component = copy->GetComponent<T>()) {
            return component;
        }
        ReportMissingComponent(name, *copy);
        return nullptr;
    }

private:
    [[nodiscard]] static GameObject* Build(const std::string& name);
    static void ReportMissingComponent(const std::string& name, GameObject& copy);
};

}
