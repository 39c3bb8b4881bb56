/*
 * Lists and finds a scene's roots by walking them in stored order, passing over destroyed ones
 * because they can stay in the list for a while.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        if (!root->IsDestroyed()) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

GameObject* Scene::FindRoot(const std::string& name) const
{
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroyed()) {
            return root.get();
        }
    }
    return nullptr;
}

}
