#pragma once

#include "engine/core/Prefab.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace UI {

// Instances of interface templates, placed by their parent's layout rather than at a world position.
class UiTemplates {
public:
    UiTemplates() = delete;

    static Engine::GameObject& Instantiate(const Engine::Prefab& prefab, Engine::Transform& parent);
    // Clears a list before it is built again; the old entries go at the end of the frame.
    static void DestroyChildren(Engine::GameObject& parent);
};

}
