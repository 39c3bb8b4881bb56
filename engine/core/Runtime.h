#pragma once

#include "engine/async/MainThread.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/events/Event.h"

#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

// The points of a frame at which engine modules and game components run, in this order.
enum class FramePhase { Input, Update, Routines, LateUpdate, EndOfFrame, AfterDestroy, Render };

struct RuntimeOptions {
    float fixedDeltaTime = 1.0f / 60.0f;
    std::uint64_t randomSeed = 1;
};

// The frame loop and the state that lives for one run of the game: scenes, components, routines,
// time and the platform services. One runtime is current at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] SceneManager& Scenes() { return _scenes; }
    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] MainThreadQueue& MainThread() { return _mainThread; }
    [[nodiscard]] Clock& GetClock() { return _clock; }

    // One frame with the fixed step, or with a measured step.
    void Step();
    void Step(float unscaledDeltaTime);
    // Steps until the condition holds; false when it did not within the frame limit.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);
    void StepSeconds(double seconds);
    [[nodiscard]] float FixedDeltaTime() const { return _options.fixedDeltaTime; }

    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    // Runs the quit hooks, cancels every waiting routine and task, then destroys every scene; frames
    // are no longer run. Also run by the destructor.
    void Shutdown();
    [[nodiscard]] bool IsQuitting() const { return _quitting; }

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetVSync(bool enabled) { _vSync = enabled; }
    [[nodiscard]] bool VSync() const { return _vSync; }

    [[nodiscard]] int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    // Platform services by type; the last one set wins.
    template <class Service>
    void SetService(std::shared_ptr<Service> service)
    {
        _services[std::type_index(typeid(Service))] = std::move(service);
    }
    template <class Service>
    [[nodiscard]] Service* GetService() const
    {
        auto found = _services.find(std::type_index(typeid(Service)));
        if (found == _services.end()) {
            return nullptr;
        }
        return std::any_cast<std::shared_ptr<Service>>(found->second).get();
    }

    // The first component of the type on an active object of a loaded scene, in creation order,
    // disabled components and ones not yet started included.
    template <class T>
    [[nodiscard]] T* FindFirstObjectByType() const
    {
        for (const auto& weak : _components) {
            if (T* match = ActiveMatch<T>(weak)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsByType() const
    {
        std::vector<T*> result;
        for (const auto& weak : _components) {
            if (T* match = ActiveMatch<T>(weak)) {
                result.push_back(match);
            }
        }
        return result;
    }

    // Creation hooks wait while scene contents or templates are being built, so that every
    // component of the built objects exists before the first creation hook runs. The last End runs
    // the waiting hooks, object by object in creation order.
    void BeginDeferredAwake() { ++_awakeDeferral; }
    void EndDeferredAwake();
    [[nodiscard]] bool AwakeDeferred() const { return _awakeDeferral > 0; }
    // Activates the object's tree once the deferral ends.
    void DeferActivation(GameObject& object) { _deferredActivations.push_back(object.weak_from_this()); }

    void Register(const std::shared_ptr<Component>& component) { _components.push_back(component); }
    void QueueDestroy(std::shared_ptr<GameObject> object);
    void QueueDestroy(std::shared_ptr<Component> component);
    void QueueDestroy(std::shared_ptr<GameObject> object, float delaySeconds);
    // Destroys at once: hooks run and the object leaves its scene.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

private:
    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> handler;
        bool removed = false;
    };
    struct DelayedDestroy {
        std::weak_ptr<GameObject> object;
        double dueTime;
    };

    // The component as a T when it is one, is not destroyed and its object is active.
    template <class T>
    [[nodiscard]] static T* ActiveMatch(const std::weak_ptr<Component>& weak)
    {
        auto component = weak.lock();
        if (!component || component->IsDestroyed()) {
            return nullptr;
        }
        auto* match = dynamic_cast<T*>(component.get());
        return match != nullptr && component->Object().ActiveInHierarchy() ? match : nullptr;
    }

    void RunPhase(FramePhase phase);
    void StartPending();
    void UpdateComponents(bool late);
    void ProcessDestroyQueue();
    void DestroyTree(GameObject& object);
    void CompactRegistry();

    RuntimeOptions _options;
    Runtime* _previous = nullptr;
    Clock _clock;
    MainThreadQueue _mainThread;
    Scheduler _scheduler;
    SceneManager _scenes;
    std::vector<std::weak_ptr<Component>> _components;
    std::vector<std::shared_ptr<PhaseHandler>> _phaseHandlers;
    std::vector<std::shared_ptr<PhaseHandler>> _phaseRun;
    int _nextPhaseHandler = 1;
    std::vector<std::shared_ptr<GameObject>> _destroyObjects;
    std::vector<std::shared_ptr<Component>> _destroyComponents;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<std::weak_ptr<GameObject>> _deferredActivations;
    std::unordered_map<std::type_index, std::any> _services;
    SubscriptionId _pauseSubscription = 0;
    int _awakeDeferral = 0;
    int _targetFrameRate = -1;
    bool _vSync = true;
    bool _quitRequested = false;
    bool _quitting = false;
    bool _shutDown = false;
};

}
