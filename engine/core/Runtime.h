#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ReleaseQueue.h"
#include "engine/core/Scheduler.h"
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
    // disabled components and ones not yet started included. Each type asked for keeps an index of
    // its components (subclasses included), so that a lookup costs what it finds.
    template <class T>
    [[nodiscard]] T* FindFirstObjectByType() const
    {
        for (Component* component : MembersOf(ComponentClassOf<T>(), &IsA<T>)) {
            if (Visible(*component)) {
                return ComponentAs<T>(*component);
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsByType() const
    {
        std::vector<T*> result;
        for (Component* component : MembersOf(ComponentClassOf<T>(), &IsA<T>)) {
            if (Visible(*component)) {
                result.push_back(ComponentAs<T>(*component));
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

    void Register(Component& component);
    // Called when a component enabled before it started; it starts before its first Update.
    void QueueStart(Component& component);
    void QueueDestroy(std::shared_ptr<GameObject> object);
    void QueueDestroy(std::shared_ptr<Component> component);
    void QueueDestroy(std::shared_ptr<GameObject> object, float delaySeconds);
    // Destroys at once: hooks run and the object leaves its scene; its memory lasts until the end of the frame.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    // Keeps destroyed objects until the end of the frame, when the lists that may still point to them are cleaned.
    void KeepUntilCompaction(std::vector<std::shared_ptr<GameObject>> objects);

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

    struct TypeIndex {
        bool (*matches)(Component&);
        std::vector<Component*> members;
    };

    template <class T>
    static bool IsA(Component& component)
    {
        return ComponentAs<T>(component) != nullptr;
    }
    // Not destroyed and on an active object.
    [[nodiscard]] static bool Visible(const Component& component);
    [[nodiscard]] const std::vector<Component*>& MembersOf(const ComponentClass& type, bool (*matches)(Component&)) const;

    void RunPhase(FramePhase phase);
    void StartPending();
    void UpdateComponents(bool late);
    void ProcessDestroyQueue();
    void DestroyTree(GameObject& object);
    void CompactRegistry();
    void RemoveDestroyedChildren();

    RuntimeOptions _options;
    Runtime* _previous = nullptr;
    Clock _clock;
    MainThreadQueue _mainThread;
    Scheduler _scheduler;
    SceneManager _scenes;
    // Registered components in creation order. An entry of a destroyed component lasts until the
    // compaction at the end of the frame, and so does the component's memory.
    std::vector<Component*> _components;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _startQueue;
    std::vector<Component*> _startNextFrame;
    mutable std::vector<std::unique_ptr<TypeIndex>> _typeIndexes;
    // By the id of the type asked for.
    mutable std::vector<TypeIndex*> _typeIndexById;
    std::vector<std::shared_ptr<Component>> _destroyedComponents;
    std::vector<std::shared_ptr<GameObject>> _destroyedObjects;
    std::vector<std::shared_ptr<GameObject>> _parentsWithDestroyedChildren;
    ReleaseQueue _releaseQueue;
    std::uint64_t _nextOrder = 1;
    // Creation order of the component whose Start runs, while StartPending runs.
    std::uint64_t _startingOrder = 0;
    bool _starting = false;
    bool _destroyedSinceCompaction = false;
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
