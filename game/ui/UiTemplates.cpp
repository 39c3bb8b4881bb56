#include "game/ui/UiTemplates.h"

#include "engine/core/GameObject.h"

namespace UI {

Engine::GameObject& UiTemplates::Instantiate(const Engine::Prefab& prefab, Engine::Transform& parent)
{
    Engine::GameObject& object = Engine::Instantiate(prefab, {}, 0.0f, &parent);
    // The world position given to an instance means nothing in interface space.
    object.GetTransform().SetLocalPosition({});
    return object;
}

void UiTemplates::DestroyChildren(Engine::GameObject& parent)
{
    for (const auto& child : parent.Children()) {
        Engine::Destroy(child.get());
    }
}

}
