#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ReleaseQueue;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload; done on a later frame than the request.
class AsyncOperation {
public:
    [[nodiscard]] bool IsDone() const { return _done; }

private:
    friend class SceneManager;
    bool _done = false;
};

// The build's scene list and the loaded scenes. Scene contents come from a build function per scene.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Scenes get build indices in the order they are registered.
    void RegisterScene(std::string name, SceneBuilder build);
    [[nodiscard]] int SceneCountInBuild() const { return static_cast<int>(_definitions.size()); }

    // Replaces every loaded scene at the end of the frame.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Nothing when the name is not part of the build.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Nothing when no loaded scene has the name.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    [[nodiscard]] Scene* ActiveScene() const { return _active; }
    [[nodiscard]] Scene* GetSceneByName(const std::string& name) const;
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }
    // The scene that new objects go to: the one being built, else the active one.
    [[nodiscard]] Scene& TargetScene();

    // Frame hooks, called by the runtime.
    void CompleteAsyncOperations();
    void ApplyPendingSceneLoad();
    void UnloadAll();
    // Hands the destroyed roots to the queue that releases them.
    void RemoveDestroyedRoots(ReleaseQueue& released);

private:
    struct Definition {
        std::string name;
        SceneBuilder build;
    };
    struct PendingOperation {
        std::string name;
        bool load = true;
        LoadSceneMode mode = LoadSceneMode::Additive;
        std::shared_ptr<AsyncOperation> operation;
        // Asked for while a single load was pending, so it must not complete before that load.
        bool afterSingleLoad = false;
    };

    [[nodiscard]] std::optional<int> FindBuildIndex(const std::string& name) const;
    Scene& Build(int buildIndex);
    void Unload(Scene& scene);
    void DestroyRoots(Scene& scene);

    std::vector<Definition> _definitions;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<PendingOperation> _pending;
    std::optional<int> _pendingSingleLoad;
};

}
