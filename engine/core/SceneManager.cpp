/*
 * Records scene requests and carries them out later, from the frame hooks. LoadScene and the async
 * calls only note what was asked; CompleteAsyncOperations and ApplyPendingSceneLoad act on it
 * through Build and Unload. While a builder runs, _building steers new objects into its scene. The
 * persistent scene is held outside _loaded, so replacing scenes leaves it alone and only UnloadAll
 * clears its roots.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReleaseQueue.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <utility>

namespace Engine {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) { _persistent->_loaded = true; }

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder build)
{
    _definitions.push_back({std::move(name), std::move(build)});
}

std::optional<int> SceneManager::FindBuildIndex(const std::string& name) const
{
    for (int i = 0; i < SceneCountInBuild(); ++i) {
        if (_definitions[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

void SceneManager::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not part of the build");
        return;
    }
    // There is one slot: after LoadScene(1) and then LoadScene(2) in the same frame, scene 2 alone
    // is loaded.
    _pendingSingleLoad = buildIndex;
}

void SceneManager::LoadScene(const std::string& name)
{
    if (const auto index = FindBuildIndex(name)) {
        LoadScene(*index);
        return;
    }
    Log::Error("Scene '" + name + "' is not part of the build");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    if (!FindBuildIndex(name)) {
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The last value records whether a single load is already waiting at this moment; requests
    // made before that load are not held back by it.
    _pending.push_back({name, true, mode, operation, _pendingSingleLoad.has_value()});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    if (GetSceneByName(name) == nullptr) {
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({name, false, LoadSceneMode::Additive, operation, _pendingSingleLoad.has_value()});
    return operation;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const
{
    for (const auto& scene : _loaded) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

Scene& SceneManager::TargetScene()
{
    if (_building != nullptr) {
        return *_building;
    }
    if (_active == nullptr) {
        // Objects made outside any scene of the build (tests, tools) get a scene of their own.
        _loaded.push_back(std::make_unique<Scene>("Untitled", -1));
        _loaded.back()->_loaded = true;
        _active = _loaded.back().get();
    }
    return *_active;
}

Scene& SceneManager::Build(int buildIndex)
{
    const Definition& definition = _definitions[static_cast<std::size_t>(buildIndex)];
    _loaded.push_back(std::make_unique<Scene>(definition.name, buildIndex));
    Scene& scene = *_loaded.back();
    Scene* previousBuilding = _building;
    _building = &scene;
    Runtime& runtime = Runtime::Current();
    runtime.BeginDeferredAwake();
    try {
        definition.build(scene);
    } catch (...) {
        // What the builder made before it threw stays in the scene, which still counts as loaded.
        // Catching here also keeps the deferral count balanced.
        Log::CaughtError("Building scene '" + definition.name + "' failed");
    }
    // These steps precede EndDeferredAwake, so the creation hooks it runs find the scene loaded.
    // Objects the hooks make go to the active scene, which after an additive load may be another
    // one.
    _building = previousBuilding;
    scene._loaded = true;
    if (_active == nullptr) {
        _active = &scene;
    }
    runtime.EndDeferredAwake();
    return scene;
}

void SceneManager::Unload(Scene& scene)
{
    // New objects made by the hooks below must not land in the scene that is going away.
    scene._loaded = false;
    if (_active == &scene) {
        _active = nullptr;
        // The earliest loaded of the other scenes takes over. With none left the active scene is
        // null, and TargetScene makes a new one if a hook creates an object.
        for (const auto& loaded : _loaded) {
            if (loaded.get() != &scene) {
                _active = loaded.get();
                break;
            }
        }
    }
    DestroyRoots(scene);
    // The scene dies here, so the caller's reference is invalid afterwards. It is matched by
    // address because hooks may have added scenes and names can repeat.
    std::erase_if(_loaded, [&scene](const auto& loaded) { return loaded.get() == &scene; });
}

void SceneManager::CompleteAsyncOperations()
{
    std::vector<PendingOperation> pending;
    // Requests that hooks make during this pass land in the emptied list and wait for the next
    // call.
    pending.swap(_pending);
    for (auto& operation : pending) {
        if (operation.afterSingleLoad) {
            // Completing an additive load now would only let the waiting single load throw it away
            // again.
            _pending.push_back(std::move(operation));
            continue;
        }
        if (operation.load) {
            if (operation.mode == LoadSceneMode::Single) {
                while (!_loaded.empty()) {
                    Unload(*_loaded.back());
                }
            }
            if (const auto index = FindBuildIndex(operation.name)) {
                Scene& scene = Build(*index);
                if (operation.mode == LoadSceneMode::Single) {
                    _active = &scene;
                }
            }
        } else if (Scene* scene = GetSceneByName(operation.name)) {
            Unload(*scene);
        }
        // Set even when the scene to unload was already gone or the builder threw, so code polling
        // IsDone does not wait forever.
        operation.operation->_done = true;
    }
}

void SceneManager::ApplyPendingSceneLoad()
{
    if (!_pendingSingleLoad) {
        return;
    }
    const int index = *_pendingSingleLoad;
    // Cleared before the unloading, so that a LoadScene called from a destroy hook is kept for the
    // next call instead of being wiped.
    _pendingSingleLoad.reset();
    for (auto& operation : _pending) {
        operation.afterSingleLoad = false;
    }
    while (!_loaded.empty()) {
        Unload(*_loaded.back());
    }
    _active = &Build(index);
}

void SceneManager::UnloadAll()
{
    _pending.clear();
    _pendingSingleLoad.reset();
    while (!_loaded.empty()) {
        Unload(*_loaded.back());
    }
    DestroyRoots(*_persistent);
}

void SceneManager::DestroyRoots(Scene& scene)
{
    // By index: the hooks may make new roots in the scene, and those go too. The runtime keeps the
    // destroyed roots until its lists no longer point into them.
    Runtime& runtime = Runtime::Current();
    auto& roots = scene._roots;
    for (std::size_t i = 0; i < roots.size();) {
        GameObject* root = roots[i].get();
        runtime.DestroyNow(*root);
        // DestroyNow may have taken the root out of the list. With roots A and B, if A is gone
        // then B sits at index 0 and i stays there; otherwise i moves on.
        if (i < roots.size() && roots[i].get() == root) {
            ++i;
        }
    }
    scene._rootsPendingRemoval = false;
    runtime.KeepUntilCompaction(std::exchange(roots, {}));
}

void SceneManager::RemoveDestroyedRoots(ReleaseQueue& released)
{
    auto removeFrom = [&released](Scene& scene) {
        if (scene._rootsPendingRemoval) {
            scene._rootsPendingRemoval = false;
            released.TakeFrom(scene._roots, [](const GameObject& root) { return root._removalPending; });
        }
    };
    for (const auto& scene : _loaded) {
        removeFrom(*scene);
    }
    removeFrom(*_persistent);
}

}
