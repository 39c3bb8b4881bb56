/*
 * Drives the frame and keeps the registry of raw component pointers that the frame walks. Step
 * drains posted work, starts new components, updates them, resumes routines, then destroys, loads
 * scenes and compacts, with phase handlers run in between. Hooks can add or destroy things while a
 * list is being walked, so such lists are walked by index or moved out first, and destroyed
 * components are only marked until CompactRegistry drops their pointers. Their memory is kept
 * until then. Shutdown runs the same compaction after closing the waiters and unloading the
 * scenes.
 */
#include "engine/core/Runtime.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/TreePrefetch.h"
#include "engine/log/Log.h"
#include "engine/platform/AppLifecycle.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

// Read from other threads by SwitchToMainThread.
std::atomic<Runtime*> g_current = nullptr;

}

// The runtime current until now is remembered so that the destructor can put it back. The pause
// subscription captures this, so it must be removed before the object goes.
Runtime::Runtime(RuntimeOptions options) : _options(options), _previous(g_current.load())
{
    g_current = this;
    _mainThread.BindToCurrentThread();
    Random::InitState(options.randomSeed);
    _pauseSubscription = AppLifecycle::OnPause.Subscribe([this](bool paused) { _clock.paused = paused; });
}

Runtime::~Runtime()
{
    Shutdown();
    AppLifecycle::OnPause.Unsubscribe(_pauseSubscription);
    _services.clear();
    if (g_current == this) {
        g_current = _previous;
    }
}

Runtime& Runtime::Current()
{
    Runtime* current = g_current.load();
    if (current == nullptr) {
        throw std::logic_error("no engine runtime is running");
    }
    return *current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

int Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler)
{
    const int id = _nextPhaseHandler++;
    _phaseHandlers.push_back(std::make_shared<PhaseHandler>(PhaseHandler{id, phase, std::move(handler)}));
    return id;
}

void Runtime::RemovePhaseHandler(int id)
{
    // Erasing the entry alone would not stop a phase that is already running, since that run holds
    // its own share; the flag does.
    const auto found = std::find_if(_phaseHandlers.begin(), _phaseHandlers.end(),
                                    [id](const std::shared_ptr<PhaseHandler>& entry) { return entry->id == id; });
    if (found != _phaseHandlers.end()) {
        (*found)->removed = true;
        _phaseHandlers.erase(found);
    }
}

void Runtime::RunPhase(FramePhase phase)
{
    // The handlers of the phase as it begins. The list keeps its storage from frame to frame, and the
    // entries are shared, so that a handler may remove any handler, itself included.
    auto handlers = std::move(_phaseRun);
    handlers.clear();
    for (const auto& entry : _phaseHandlers) {
        if (entry->phase == phase) {
            handlers.push_back(entry);
        }
    }
    for (const auto& entry : handlers) {
        // A handler removed by an earlier one in this phase belongs to a module that is gone.
        if (entry->removed) {
            continue;
        }
        try {
            entry->handler();
        } catch (...) {
            Log::CaughtError("Unhandled error in frame phase");
        }
    }
    handlers.clear();
    _phaseRun = std::move(handlers);
}

void Runtime::EndDeferredAwake()
{
    // Deferrals nest: after two begins, the first end lowers the count to 1 and returns, the
    // second activates. An end without a begin does nothing.
    if (_awakeDeferral == 0 || --_awakeDeferral > 0) {
        return;
    }
    // Moved out so that a hook that defers and activates objects of its own fills a fresh list,
    // not the one being walked.
    const auto objects = std::move(_deferredActivations);
    _deferredActivations.clear();
    for (const auto& weak : objects) {
        if (auto object = weak.lock()) {
            ComponentLifecycle::ActivateTree(*object);
        }
    }
}

void Runtime::Step() { Step(_options.fixedDeltaTime); }

void Runtime::Step(float unscaledDeltaTime)
{
    if (_shutDown) {
        return;
    }
    // A negative, infinite or NaN delta becomes 0; the rest of the frame still runs.
    _clock.Advance(std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f);
    _mainThread.Drain();
    _scenes.CompleteAsyncOperations();
    RunPhase(FramePhase::Input);
    // Start comes before the updates because UpdateComponents passes over components that have not
    // started; a live one queued by now can get both in this frame.
    StartPending();
    UpdateComponents(false);
    RunPhase(FramePhase::Update);
    _scheduler.ResumeFrameWaits();
    RunPhase(FramePhase::Routines);
    UpdateComponents(true);
    RunPhase(FramePhase::LateUpdate);
    _scheduler.ResumeEndOfFrameWaits();
    RunPhase(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
    _scenes.ApplyPendingSceneLoad();
    // What earlier frames destroyed; this frame's objects join the queue in the compaction.
    _releaseQueue.ReleaseFrameShare();
    CompactRegistry();
    RunPhase(FramePhase::AfterDestroy);
    RunPhase(FramePhase::Render);
}

bool Runtime::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is tested before each frame and once after the last, so a limit of 3 allows 3
    // frames and 4 tests, and a limit of 0 only tests.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return true;
        }
        Step();
    }
    return condition();
}

void Runtime::StepSeconds(double seconds)
{
    // Partial frames round up: with a step of 0.25, 1.0 second takes 4 frames and 1.1 takes 5. The
    // 1e-6 absorbs a tiny rounding excess that would add a frame.
    const auto frames = static_cast<int>(std::ceil(seconds / _options.fixedDeltaTime - 1e-6));
    for (int frame = 0; frame < frames; ++frame) {
        Step();
    }
}

void Runtime::Register(Component& component)
{
    // Order numbers only grow and the lists below are appended to, so they stay in creation order.
    // The caller must have set _class.
    component._order = _nextOrder++;
    _components.push_back(&component);
    if (component._class->updates) {
        _updaters.push_back(&component);
    }
    if (component._class->lateUpdates) {
        _lateUpdaters.push_back(&component);
    }
    for (const auto& index : _typeIndexes) {
        if (index->matches(component)) {
            index->members.push_back(&component);
        }
    }
}

bool Runtime::Visible(const Component& component)
{
    return !component._destroyed && component._object->ActiveInHierarchy();
}

// The list may still hold destroyed members until CompactRegistry and can grow when a component
// registers, so a caller has to check its entries and must not keep iterators across hooks.
// _typeIndexes owns the indexes through pointers, which keeps the raw pointers in _typeIndexById
// valid as it grows.
const std::vector<Component*>& Runtime::MembersOf(const ComponentClass& type, bool (*matches)(Component&)) const
{
    if (type.id < _typeIndexById.size() && _typeIndexById[type.id] != nullptr) {
        return _typeIndexById[type.id]->members;
    }
    // Built on first use; from then on Register keeps it.
    auto index = std::make_unique<TypeIndex>(TypeIndex{matches, {}});
    for (Component* component : _components) {
        if (!component->_destroyed && matches(*component)) {
            index->members.push_back(component);
        }
    }
    if (type.id >= _typeIndexById.size()) {
        _typeIndexById.resize(type.id + 1, nullptr);
    }
    _typeIndexById[type.id] = index.get();
    _typeIndexes.push_back(std::move(index));
    return _typeIndexById[type.id]->members;
}

void Runtime::QueueStart(Component& component)
{
    if (component._startQueued || component._started) {
        return;
    }
    component._startQueued = true;
    // While the pass runs, a component made before the one starting waits for the next frame, as it
    // would have been passed over; later ones start in this pass, in creation order.
    if (_starting && component._order < _startingOrder) {
        _startNextFrame.push_back(&component);
        return;
    }
    // A component newer than the last entry is simply appended. Otherwise it is inserted by order:
    // 6 goes between 4 and 9.
    if (_startQueue.empty() || _startQueue.back()->_order < component._order) {
        _startQueue.push_back(&component);
        return;
    }
    // During a pass the search begins behind the component being started, so nothing is inserted
    // before the loop's index, which would make it meet an entry twice.
    const auto from = _starting ? std::upper_bound(_startQueue.begin(), _startQueue.end(), _startingOrder,
                                                   [](std::uint64_t order, const Component* entry) { return order < entry->_order; })
                                : _startQueue.begin();
    const auto at = std::upper_bound(from, _startQueue.end(), component._order,
                                     [](std::uint64_t order, const Component* entry) { return order < entry->_order; });
    _startQueue.insert(at, &component);
}

void Runtime::StartPending()
{
    // Components made by a Start hook start in this same pass.
    _starting = true;
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component& component = *_startQueue[i];
        // Cleared before the checks, so a component dropped here because it is no longer live can
        // be queued again later.
        component._startQueued = false;
        _startingOrder = component._order;
        if (component._live && !component._started && !component._destroyed) {
            ComponentLifecycle::Start(component);
        }
    }
    _starting = false;
    _startQueue.clear();
    std::swap(_startQueue, _startNextFrame);
}

void Runtime::UpdateComponents(bool late)
{
    // Components added during the pass wait for the next frame; a shutdown during it empties the lists.
    auto& list = late ? _lateUpdaters : _updaters;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component& component = *list[i];
        if (!component._live || !component._started || component._destroyed) {
            continue;
        }
        if (late) {
            ComponentLifecycle::LateUpdate(component);
        } else {
            ComponentLifecycle::Update(component);
        }
    }
}

void Runtime::QueueDestroy(std::shared_ptr<GameObject> object)
{
    if (object->_destroyRequested || object->_destroyed) {
        return;
    }
    object->_destroyRequested = true;
    _destroyObjects.push_back(std::move(object));
}

void Runtime::QueueDestroy(std::shared_ptr<Component> component)
{
    if (component->_destroyRequested || component->_destroyed) {
        return;
    }
    component->_destroyRequested = true;
    _destroyComponents.push_back(std::move(component));
}

void Runtime::QueueDestroy(std::shared_ptr<GameObject> object, float delaySeconds)
{
    // Negative delays count as 0; at scaled time 10 a delay of 2.5 falls due at 12.5. The request
    // flag stays unset, so an immediate Destroy can still come first.
    _delayedDestroys.push_back({object, _clock.scaledTime + std::max(0.0f, delaySeconds)});
}

void Runtime::ProcessDestroyQueue()
{
    for (auto& delayed : _delayedDestroys) {
        if (delayed.dueTime <= _clock.scaledTime) {
            if (auto object = delayed.object.lock()) {
                QueueDestroy(object);
            }
            // An empty reference reads as expired, so the erase below removes entries that fell
            // due along with those whose object is already gone.
            delayed.object.reset();
        }
    }
    std::erase_if(_delayedDestroys, [](const DelayedDestroy& delayed) { return delayed.object.expired(); });

    // Hooks run here may ask for more destruction; it happens in this same pass.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& component : components) {
            DestroyNow(*component);
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        const std::span<const std::shared_ptr<GameObject>> all(objects);
        const auto fetch = [&all](std::size_t from) {
            if (from < all.size()) {
                TreePrefetch::Trees(all.subspan(from, std::min(TreePrefetch::Batch, all.size() - from)));
            }
        };
        fetch(0);
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The next batch is fetched while this one's hooks run.
            if (i % TreePrefetch::Batch == 0) {
                fetch(i + TreePrefetch::Batch);
            }
            DestroyNow(*all[i]);
        }
    }
}

void Runtime::DestroyNow(Component& component)
{
    if (component._destroyed) {
        return;
    }
    // The object's list loses its pointer below, but the registry still points at the component,
    // so ownership passes to _destroyedComponents until compaction.
    auto keepAlive = component.shared_from_this();
    ComponentLifecycle::Destroy(component);
    auto& components = component._object->_components;
    std::erase_if(components, [&component](const auto& entry) { return entry.get() == &component; });
    _destroyedComponents.push_back(std::move(keepAlive));
    _destroyedSinceCompaction = true;
}

void Runtime::DestroyNow(GameObject& object)
{
    if (object._destroyed) {
        return;
    }
    auto keepAlive = object.shared_from_this();
    // Disable hooks run over the whole tree before the first destroy hook, while the object is
    // still unmarked.
    ComponentLifecycle::DeactivateTree(object);
    DestroyTree(object);
    _destroyedSinceCompaction = true;
    // It stays in its list until the end of the frame, when one pass per list removes every destroyed entry.
    object._removalPending = true;
    if (object._parent != nullptr) {
        GameObject& parent = *object._parent;
        // Only the first child lost since the last compaction lists the parent, so three destroyed
        // children still give one entry and one pass.
        if (parent._childrenPendingRemoval++ == 0) {
            _parentsWithDestroyedChildren.push_back(parent.shared_from_this());
        }
    } else if (object._scene != nullptr) {
        object._scene->_rootsPendingRemoval = true;
    }
}

void Runtime::KeepUntilCompaction(std::vector<std::shared_ptr<GameObject>> objects)
{
    // Without the flag CompactRegistry would return early and the objects would stay held.
    _destroyedSinceCompaction = true;
    for (auto& object : objects) {
        _destroyedObjects.push_back(std::move(object));
    }
}

void Runtime::DestroyTree(GameObject& object)
{
    object._destroyed = true;
    // By index: the hooks may add components or children, and those go too.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        ComponentLifecycle::Destroy(*component);
    }
    // Children get no _removalPending here: they stay in their destroyed parent's list and are
    // released with it.
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        GameObject* child = object._children[i].get();
        DestroyTree(*child);
    }
}

void Runtime::CompactRegistry()
{
    if (!_destroyedSinceCompaction) {
        return;
    }
    _destroyedSinceCompaction = false;
    // This reads the component itself, so the lists of raw pointers are cleaned before
    // _destroyedComponents is cleared.
    const auto destroyed = [](const Component* component) { return component->_destroyed; };
    std::erase_if(_components, destroyed);
    std::erase_if(_updaters, destroyed);
    std::erase_if(_lateUpdaters, destroyed);
    std::erase_if(_startQueue, destroyed);
    std::erase_if(_startNextFrame, destroyed);
    for (const auto& index : _typeIndexes) {
        std::erase_if(index->members, destroyed);
    }
    // Only now may the destroyed objects and components go.
    RemoveDestroyedChildren();
    _scenes.RemoveDestroyedRoots(_releaseQueue);
    _destroyedComponents.clear();
    for (auto& object : _destroyedObjects) {
        _releaseQueue.Take(std::move(object));
    }
    _destroyedObjects.clear();
}

void Runtime::RemoveDestroyedChildren()
{
    // Removing children may free parents listed later; the list holds them until it is cleared.
    for (const auto& parent : _parentsWithDestroyedChildren) {
        parent->_childrenPendingRemoval = 0;
        _releaseQueue.TakeFrom(parent->_children, [](GameObject& child) {
            if (!child._removalPending) {
                return false;
            }
            // The child may wait in the release queue longer than its parent exists, so the raw
            // link is cut.
            child._parent = nullptr;
            return true;
        });
    }
    _parentsWithDestroyedChildren.clear();
}

void Runtime::Shutdown()
{
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    _quitting = true;
    // The hooks below reach the runtime through Current.
    Runtime* const current = g_current.exchange(this);
    // Components made by the quit hooks get none.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        if (Component& component = *_components[i]; component._live && !component._destroyed) {
            ComponentLifecycle::ApplicationQuit(component);
        }
    }
    // Waiters unwind while the objects they may touch still exist; after this nothing can wait.
    _scheduler.Close();
    _mainThread.Close();
    _scenes.UnloadAll();
    // Requests still queued, including those made by hooks during the unload, are dropped: Step
    // returns at once from now on, so nothing would process them.
    _destroyObjects.clear();
    _destroyComponents.clear();
    _delayedDestroys.clear();
    _deferredActivations.clear();
    CompactRegistry();
    // No later frame will release a share, so the whole backlog goes now, including what the
    // compaction just added.
    _releaseQueue.ReleaseAll();
    if (current != this) {
        g_current = current;
    }
}

}
