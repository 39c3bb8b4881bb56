/*
 * Pins down the order in which the engine calls component hooks. A recorder component appends each
 * hook it receives to a journal, and scenarios add their own markers, such as "step", between
 * engine calls. Each scenario drives a fresh runtime through creation, activation, destruction or
 * shutdown, and the whole journal is then compared with an expected list. An extra, missing or
 * misplaced hook therefore fails the scenario.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Writes "label.Hook" for every hook the engine calls; a scenario can act from inside Update.
class Recorder : public Engine::Component {
public:
    // The journal is held by reference and must outlive the recorder, while the label is the
    // recorder's own copy.
    Recorder(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    // Empty unless a scenario sets it, and it may be replaced between steps to act in chosen
    // frames only.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        // Noted before the callback runs, so hooks that the callback sets off appear after this
        // entry.
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) { _journal.push_back(_label + "." + hook); }

    Journal& _journal;
    std::string _label;
};

Recorder& AddRecorder(Engine::GameObject& object, Journal& journal, const std::string& label)
{
    return object.AddComponent<Recorder>(journal, label);
}

void Step(Engine::Runtime& runtime, Journal& journal)
{
    // The marker goes in before the frame runs, which separates hooks called at once by a
    // scenario's own actions from those called by the frame.
    journal.push_back("step");
    runtime.Step();
}

// One row of the table: the actions to perform and the complete journal they must leave, markers
// included.
struct Scenario {
    const char* name;
    std::function<void(Engine::Runtime&, Journal&)> act;
    Journal expected;
};

class ComponentLifecycleTest : public testing::TestWithParam<Scenario> {};

TEST_P(ComponentLifecycleTest, CallsHooksInOrder)
{
    // Declared before the runtime and so destroyed after it: recorders still alive at the end can
    // write to it during teardown. Those late entries are not compared, because the check comes
    // first.
    Journal journal;
    Engine::Runtime runtime;
    GetParam().act(runtime, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

const Scenario Scenarios[] = {
    {"AddToActiveObject",
     [](Engine::Runtime& runtime, Journal& journal) {
         AddRecorder(Engine::GameObject::Create("A"), journal, "a");
         Step(runtime, journal);
         // The second step shows that Start belongs to the first frame only, while Update and
         // LateUpdate repeat.
         Step(runtime, journal);
     },
     {"a.Awake", "a.OnEnable", "step", "a.Start", "a.Update", "a.LateUpdate", "step", "a.Update", "a.LateUpdate"}},

    {"AddToInactiveThenActivate",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& object = Engine::GameObject::Create("A");
         // While the object is inactive even Awake is held back, so the first step leaves only its
         // marker. Activation then calls Awake and OnEnable at once, before the next step.
         object.SetActive(false);
         AddRecorder(object, journal, "a");
         Step(runtime, journal);
         journal.push_back("activate");
         object.SetActive(true);
         Step(runtime, journal);
     },
     {"step", "activate", "a.Awake", "a.OnEnable", "step", "a.Start", "a.Update", "a.LateUpdate"}},

    {"DisabledComponentEnabledLateStartsBeforeItsFirstUpdate",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& object = Engine::GameObject::Create("A");
         object.SetActive(false);
         auto& late = AddRecorder(object, journal, "late");
         // Disabled while its object is still inactive, so the activation below gives it Awake but
         // no OnEnable.
         late.SetEnabled(false);
         object.SetActive(true);
         auto& driver = AddRecorder(Engine::GameObject::Create("B"), journal, "driver");
         Step(runtime, journal);
         // Enables the other component in the middle of a frame. Its OnEnable comes at once, but
         // Start, Update and LateUpdate wait for the next step, so it gets no LateUpdate without
         // an Update before it.
         driver.onUpdate = [&late](Recorder&) { late.SetEnabled(true); };
         Step(runtime, journal);
         // Cleared so that the third step shows only the ordinary order. The late component
         // updates first there, as its object was created first, although it was enabled last.
         driver.onUpdate = nullptr;
         Step(runtime, journal);
     },
     {"late.Awake", "driver.Awake", "driver.OnEnable",
      "step", "driver.Start", "driver.Update", "driver.LateUpdate",
      "step", "driver.Update", "late.OnEnable", "driver.LateUpdate",
      "step", "late.Start", "late.Update", "driver.Update", "late.LateUpdate", "driver.LateUpdate"}},

    {"DeactivateAndReactivateParent",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& parent = Engine::GameObject::Create("Parent");
         AddRecorder(parent, journal, "p");
         AddRecorder(Engine::GameObject::Create("Child", &parent.GetTransform()), journal, "c");
         Step(runtime, journal);
         journal.push_back("deactivate");
         // Only the parent is switched off, yet the child gets OnDisable too, after the parent,
         // and neither is updated in the next step.
         parent.SetActive(false);
         Step(runtime, journal);
         journal.push_back("reactivate");
         // Coming back brings OnEnable alone: Awake and Start have already run and are not
         // repeated.
         parent.SetActive(true);
         Step(runtime, journal);
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable",
      "step", "p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
      "deactivate", "p.OnDisable", "c.OnDisable",
      "step",
      "reactivate", "p.OnEnable", "c.OnEnable",
      "step", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}},

    {"DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& doomed = AddRecorder(Engine::GameObject::Create("A"), journal, "a");
         AddRecorder(Engine::GameObject::Create("B"), journal, "b");
         Step(runtime, journal);
         // Set after the first step, so the request falls in the second frame. That frame still
         // gives the object its LateUpdate, and OnDisable and OnDestroy follow once all
         // LateUpdates are done.
         doomed.onUpdate = [](Recorder& self) { Engine::Destroy(&self.Object()); };
         Step(runtime, journal);
         Step(runtime, journal);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
      "step", "a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
      "step", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
      "step", "b.Update", "b.LateUpdate"}},

    {"DestroyTwiceRunsTheHooksOnce",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& object = Engine::GameObject::Create("A");
         auto& recorder = AddRecorder(object, journal, "a");
         // Four requests for the same end: the object twice, its component, and the object with a
         // zero delay. The journal must still hold one OnDisable and one OnDestroy, after a full
         // first frame.
         Engine::Destroy(&object);
         Engine::Destroy(&object);
         Engine::Destroy(&recorder);
         Engine::Destroy(&object, 0.0f);
         Step(runtime, journal);
         Step(runtime, journal);
     },
     {"a.Awake", "a.OnEnable", "step", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy", "step"}},

    {"ChildIsDestroyedWithItsParent",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& parent = Engine::GameObject::Create("Parent");
         AddRecorder(parent, journal, "p");
         AddRecorder(Engine::GameObject::Create("Child", &parent.GetTransform()), journal, "c");
         // Only the parent is named. Both components get OnDisable before either gets OnDestroy,
         // parent first each time.
         Engine::Destroy(&parent);
         Step(runtime, journal);
         Step(runtime, journal);
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable",
      "step", "p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
      "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy",
      "step"}},

    {"ObjectThatNeverWasActiveGetsNoHooks",
     [](Engine::Runtime& runtime, Journal& journal) {
         auto& object = Engine::GameObject::Create("A");
         object.SetActive(false);
         AddRecorder(object, journal, "a");
         // Awake never ran here, so destruction stays silent too: no OnDisable and no OnDestroy.
         Engine::Destroy(&object);
         Step(runtime, journal);
     },
     {"step"}},

    {"ApplicationQuitThenDisableAndDestroy",
     [](Engine::Runtime& runtime, Journal& journal) {
         AddRecorder(Engine::GameObject::Create("A"), journal, "a");
         AddRecorder(Engine::GameObject::Create("B"), journal, "b");
         Step(runtime, journal);
         journal.push_back("quit");
         // Every recorder hears OnApplicationQuit before the first is torn down. After that each
         // object gets OnDisable and OnDestroy together before the next one's turn, unlike the
         // parent and child destroyed above. The step that follows must call nothing.
         runtime.Shutdown();
         Step(runtime, journal);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
      "step", "a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
      "quit", "a.OnApplicationQuit", "b.OnApplicationQuit", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
      "step"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, ComponentLifecycleTest, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}
