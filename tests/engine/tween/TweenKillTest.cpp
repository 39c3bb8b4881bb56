/*
 * Stops tweens and sequences early and checks what they leave behind. The tests start animations
 * on the fixture's object, step fixed frames to a known point, then end them by handle, by target,
 * from inside their own callbacks or by destroying the target. They then look at the callbacks
 * that ran, at whether the handles are still active and in places at the value reached, with
 * further frames stepped in several tests to catch late writes. All tweens live in the fixture's
 * runtime, so time moves forward just when frames are stepped.
 */
#include "TweenFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;
using TweenTests::FramesFor;

// Handle calls Kill on the tween and the sequence themselves; the other routes hand a target to
// Tweens::Kill, which looks up what runs on it and returns how many it ended.
enum class Route { Handle, ByTransform, ByObject, ByComponent };

struct KillCase {
    const char* name;
    Route route;
    // True jumps to the end values and runs the completion callbacks; false freezes the values
    // where they are and runs none.
    bool complete;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KillTest : public TweenTests::TweenFixture, public ::testing::WithParamInterface<KillCase> {};

// Half-way through a move and a sequence (a move, then a callback at its end), both are killed.
TEST_P(KillTest, StopsWhereItIsOrJumpsToTheEnd)
{
    const auto& c = GetParam();
    // No tween animates the image. It is there for the ByComponent route, which shows that naming
    // one component reaches the tweens on the transform of the same object.
    auto& image = object.AddComponent<Engine::Image>();
    int tweenCompletions = 0;
    int sequenceCallbacks = 0;
    int sequenceCompletions = 0;
    // Linear easing makes the half-way value easy to predict: from scale 1 to 3, half the time
    // gives 1 + 2 * 0.5 = 2.
    Tween tween = Tweens::Scale(transform, 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++tweenCompletions; });
    Sequence sequence = Tweens::CreateSequence()
                            .Append(Tweens::LocalMove(transform, {2.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
                            .AppendCallback([&] { ++sequenceCallbacks; })
                            .OnComplete([&] { ++sequenceCompletions; });
    Frames(FramesFor(0.5));

    switch (c.route) {
    case Route::Handle:
        tween.Kill(c.complete);
        sequence.Kill(c.complete);
        break;
    // The two are the scale tween and the sequence. The move inside the sequence does not count on
    // its own, since it belongs to its sequence.
    case Route::ByTransform: EXPECT_EQ(Tweens::Kill(transform, c.complete), 2); break;
    case Route::ByObject: EXPECT_EQ(Tweens::Kill(object, c.complete), 2); break;
    case Route::ByComponent: EXPECT_EQ(Tweens::Kill(image, c.complete), 2); break;
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // The sequence's appended callback sits at 1.0 s and has not run at 0.5 s, so completing has
    // to run it once on the way to the end, along with both completion callbacks.
    const int expectedCalls = c.complete ? 1 : 0;
    EXPECT_EQ(tweenCompletions, expectedCalls);
    EXPECT_EQ(sequenceCallbacks, expectedCalls);
    EXPECT_EQ(sequenceCompletions, expectedCalls);
    if (c.complete) {
        // Completing must write the end values themselves, hence the exact comparison; the values
        // of a plain kill come from interpolation and get a tolerance.
        EXPECT_EQ(transform.LocalScale(), (Vector3{3.0f, 3.0f, 3.0f}));
        EXPECT_EQ(transform.LocalPosition(), (Vector3{2.0f, 0.0f, 0.0f}));
    } else {
        EXPECT_NEAR(transform.LocalScale().x, 2.0f, 1e-4f);
        EXPECT_NEAR(transform.LocalPosition().x, 1.0f, 1e-4f);
    }

    // Another full second takes the clock to 1.5 s, past the original end at 1.0 s. A tween still
    // running would change the scale or raise a counter by then.
    const Vector3 scale = transform.LocalScale();
    Frames(FramesFor(1.0));
    EXPECT_EQ(transform.LocalScale(), scale);
    EXPECT_EQ(tweenCompletions, expectedCalls);
    EXPECT_EQ(sequenceCompletions, expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Routes, KillTest,
                         ::testing::Values(KillCase{"HandleKill", Route::Handle, false}, KillCase{"HandleComplete", Route::Handle, true},
                                           KillCase{"TransformKill", Route::ByTransform, false},
                                           KillCase{"TransformComplete", Route::ByTransform, true},
                                           KillCase{"ObjectKill", Route::ByObject, false},
                                           KillCase{"ObjectComplete", Route::ByObject, true},
                                           KillCase{"ComponentKill", Route::ByComponent, false},
                                           KillCase{"ComponentComplete", Route::ByComponent, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class TweenKillTest : public TweenTests::TweenFixture {
protected:
    // Base members are built before this one, so the fixture's runtime already exists when the
    // object is created.
    Engine::GameObject& other = Engine::GameObject::Create("Other");
};

TEST_F(TweenKillTest, KillByTargetLeavesOtherObjectsRunning)
{
    Tween own = Tweens::Scale(transform, 2.0f, 1.0f);
    Tween foreign = Tweens::Scale(other.GetTransform(), 2.0f, 1.0f);
    // This sequence animates the other object first and the fixture's object from 0.5 s on. It is
    // killed after a single frame, so a child that has not started yet must already tie the
    // sequence to its target.
    Sequence shared = Tweens::CreateSequence()
                          .Append(Tweens::Scale(other.GetTransform(), 3.0f, 0.5f))
                          .Append(Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f));
    Sequence foreignOnly = Tweens::CreateSequence().Append(Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f));
    Frames(1);

    // The count is 2 for own and shared. Killing shared also ends its part on the other object,
    // because a sequence stops as a whole.
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(shared.IsActive());
    EXPECT_TRUE(foreign.IsActive());
    EXPECT_TRUE(foreignOnly.IsActive());
    // A second call finds nothing left, which shows that ended tweens are no longer counted.
    EXPECT_EQ(Tweens::Kill(object), 0);
}

TEST_F(TweenKillTest, CompletingAnEndlessLoopEndsThePassUnderWay)
{
    int completions = 0;
    Tween pulse = Tweens::Scale(transform, 1.5f, 0.25f).SetEase(Ease::OutQuad).SetLoops(-1, Tween::LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    // 0.35 s is 21 frames and one pass takes 15, so the yoyo is 6 frames into its way back.
    // Completing ends that pass, which leads to the start scale 1 and not to 1.5.
    Frames(FramesFor(0.25 + 0.1));
    pulse.Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transform.LocalScale(), Vector3::One());

    Tween forward = Tweens::Scale(transform, 2.0f, 0.25f).SetLoops(-1).OnComplete([&] { ++completions; });
    // 66 frames are four passes of 15 and 6 frames of the fifth. These passes run forward, so
    // completing lands on 2. The counter is shared with the pulse and therefore reaches 2.
    Frames(FramesFor(1.1));
    forward.Complete();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(transform.LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

struct CallbackKillCase {
    const char* name;
    bool complete;
    int sequenceCompletions;
};

// A coin's last callback stops its own tweens and destroys it, all from inside its own sequence.
TEST_F(TweenKillTest, SequenceCanKillItselfFromItsOwnCallback)
{
    // Killing must leave the sequence's own completion callback silent, while completing must run
    // it once. Both cases share one runtime but get a coin of their own.
    const CallbackKillCase cases[] = {{"kill", false, 0}, {"complete", true, 1}};
    for (const auto& c : cases) {
        auto& coin = Engine::GameObject::Create("Coin");
        int completions = 0;
        int arrivals = 0;
        Engine::GameObject* coinObject = &coin;
        Sequence flight = Tweens::CreateSequence()
                              .Append(Tweens::Move(coin.GetTransform(), {1.0f, 1.0f, 0.0f}, 0.2f))
                              .AppendCallback([&arrivals, coinObject, complete = c.complete] {
                                  ++arrivals;
                                  // The sequence is running this very callback when it is told to
                                  // stop. With complete set it jumps to its end from here, and
                                  // arrivals staying at 1 proves that the jump does not run the
                                  // callback again.
                                  Tweens::Kill(*coinObject, complete);
                                  // Destroying comes after the kill, so a jump to the end still
                                  // finds a live object for the scale that was due next.
                                  Engine::Destroy(coinObject);
                              })
                              .Append(Tweens::Scale(coin.GetTransform(), 0.0f, 0.2f))
                              .OnComplete([&completions] { ++completions; });
        Frames(FramesFor(0.6));
        EXPECT_EQ(arrivals, 1) << c.name;
        EXPECT_EQ(completions, c.sequenceCompletions) << c.name;
        EXPECT_FALSE(flight.IsActive()) << c.name;
    }
}

// Completing from a callback finishes the frame's sweep first, so a callback due later in the same
// frame is neither lost nor run twice.
TEST_F(TweenKillTest, CompletingFromACallbackRunsEveryLaterCallbackOnce)
{
    std::vector<std::string> calls;
    // Declared before it is assigned because the callback captures it by reference. By the time
    // frames are stepped it holds the real handle.
    Sequence sequence;
    // At 1/60 s a frame, frame 6 ends at 0.1 s and frame 7 at about 0.1167 s, so the callbacks at
    // 0.11 and 0.115 s fall due in the same frame. The one at 0.5 s lies beyond the 12 frames
    // stepped and can run through Complete alone.
    sequence = Tweens::CreateSequence()
                   .InsertCallback(0.11f, [&] {
                       calls.push_back("complete");
                       sequence.Complete();
                   })
                   .InsertCallback(0.115f, [&] { calls.push_back("same frame"); })
                   .InsertCallback(0.5f, [&] { calls.push_back("end"); })
                   .OnComplete([&] { calls.push_back("done"); });
    Frames(FramesFor(0.2));
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "same frame", "end", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

struct DestroyCase {
    const char* name;
    // Sequences are returned as a plain Tween too, so one test body serves both kinds.
    std::function<Tween(Engine::GameObject& object)> start;
    std::function<void(Engine::Runtime& runtime, Engine::GameObject& object)> destroy;
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }

class TargetDestroyTest : public TweenTests::TweenFixture, public ::testing::WithParamInterface<DestroyCase> {};

// Once its target is gone a tween ends without its callback and never touches the target again
// (the address sanitizer catches any write to freed memory).
TEST_P(TargetDestroyTest, EndsTheTweenWithoutItsCallback)
{
    const auto& c = GetParam();
    bool completed = false;
    Tween tween = c.start(object).OnComplete([&completed] { completed = true; });
    Frames(FramesFor(0.25));
    c.destroy(runtime, object);
    // The longest case ends at 0.3 + 0.5 = 0.8 s, and the clock reaches 1.25 s here, so a tween
    // that outlived its target would have finished and set the flag.
    Frames(FramesFor(1.0));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TargetDestroyTest,
    ::testing::Values(
        DestroyCase{"MovedObject", [](Engine::GameObject& o) { return Tweens::Move(o.GetTransform(), {5.0f, 0.0f, 0.0f}, 0.5f); },
                    [](Engine::Runtime&, Engine::GameObject& o) { Engine::Destroy(&o); }},
        DestroyCase{"ParentOfShakenObject",
                    [](Engine::GameObject& o) {
                        // The tween's target is the child while the test destroys the parent, so
                        // the end has to follow from the child going down with it.
                        auto& child = Engine::GameObject::Create("Child", &o.GetTransform());
                        return Tweens::ShakeScale(child.GetTransform(), 0.5f, {0.1f, 0.1f, 0.1f}, 10, 0.0f, true);
                    },
                    [](Engine::Runtime&, Engine::GameObject& o) { Engine::Destroy(&o); }},
        DestroyCase{"FadedComponentOnly",
                    [](Engine::GameObject& o) { return Tweens::Fade(o.AddComponent<Engine::Image>(), 0.0f, 0.5f); },
                    [](Engine::Runtime&, Engine::GameObject& o) { Engine::Destroy(o.GetComponent<Engine::Image>()); }},
        DestroyCase{"NumberBoundToObject",
                    [](Engine::GameObject& o) {
                        // To works through two functions and cannot tell which object they touch.
                        // SetTarget ties the tween to the object; without it the setter would go
                        // on writing through a dangling pointer.
                        auto* transform = &o.GetTransform();
                        return Tweens::To([transform] { return transform->LocalRotation(); },
                                          [transform](float v) { transform->SetLocalRotation(v); }, 90.0f, 0.5f)
                            .SetTarget(o);
                    },
                    [](Engine::Runtime&, Engine::GameObject& o) { Engine::Destroy(&o); }},
        DestroyCase{"SequenceWithOneDeadTarget",
                    [](Engine::GameObject& o) {
                        // This object lives on, yet losing the other target must end the whole
                        // sequence. Its last callback uses the destroyed object and therefore must
                        // not run.
                        auto& survivor = Engine::GameObject::Create("Survivor");
                        return Tweens::CreateSequence()
                            .Append(Tweens::Move(survivor.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f))
                            .Join(Tweens::Scale(o.GetTransform(), 2.0f, 0.5f))
                            .AppendCallback([&o] { o.GetTransform().SetLocalScale({}); });
                    },
                    [](Engine::Runtime&, Engine::GameObject& o) { Engine::Destroy(&o); }},
        DestroyCase{"DestroyedAtOnceByItsOwnSequence",
                    [](Engine::GameObject& o) {
                        // The sequence removes its own target at 0.3 s, shortly after the 0.25 s
                        // the test waits, so the destroy step stays empty. The rotation inserted
                        // at that same moment must cope with a target that is already gone.
                        Engine::GameObject* target = &o;
                        return Tweens::CreateSequence()
                            .Append(Tweens::Scale(o.GetTransform(), 2.0f, 0.5f))
                            .InsertCallback(0.3f, [target] { Engine::Runtime::Current().DestroyNow(*target); })
                            .Join(Tweens::LocalMove(o.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f))
                            .Insert(0.3f, Tweens::LocalRotate(o.GetTransform(), 45.0f, 0.5f));
                    },
                    [](Engine::Runtime&, Engine::GameObject&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

}
