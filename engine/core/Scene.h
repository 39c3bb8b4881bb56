#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects loaded together. Built by the scene's content function.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] bool IsLoaded() const { return _loaded; }
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    [[nodiscard]] GameObject* FindRoot(const std::string& name) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Runtime;

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    // A root was destroyed; the runtime removes destroyed roots at the end of the frame.
    bool _rootsPendingRemoval = false;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

}
