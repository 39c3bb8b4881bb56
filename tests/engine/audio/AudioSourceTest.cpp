/*
 * Tests playback state, pausing, looping, volume and channel ownership of AudioSource without real
 * sound. A recording device stands in for the audio output: it notes the calls it gets and leaves
 * channels and playback to the silent device it derives from. The fixture registers that device as
 * a service and creates a source with a half-second clip, and tests then advance time by stepping
 * whole frames. Parameterized tests repeat the same checks for several time scales and for several
 * ways in which a source can be silent.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/audio/SilentAudioDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Engine::AudioDevice;
using Engine::AudioSource;

// The silent device, remembering what the sources asked of it.
class RecordingAudioDevice : public Engine::SilentAudioDevice {
public:
    // Also used for volume changes, where the loop field carries no information and is stored as
    // false.
    struct PlayCall {
        Channel channel;
        float volume;
        bool loop;
    };

    // The base class hands out the channel; it is noted here so that tests can count the channels
    // in use.
    Channel AcquireChannel() override
    {
        const Channel channel = SilentAudioDevice::AcquireChannel();
        held.insert(channel);
        return channel;
    }
    void ReleaseChannel(Channel channel) override
    {
        held.erase(channel);
        SilentAudioDevice::ReleaseChannel(channel);
    }
    void Play(Channel channel, const Engine::AudioClip& clip, float volume, bool loop) override
    {
        plays.push_back({channel, volume, loop});
        SilentAudioDevice::Play(channel, clip, volume, loop);
    }
    // Only recorded and not passed on to the base class.
    void SetVolume(Channel channel, float volume) override { volumes.push_back({channel, volume, false}); }

    // Being a set, it counts distinct channels: two sources sharing one would show up as a single
    // entry.
    std::set<Channel> held;
    std::vector<PlayCall> plays;
    std::vector<PlayCall> volumes;
};

// The members are public because the arrange functions of SilentCase use them from outside the
// class.
class AudioSourceTest : public testing::Test {
public:
    AudioSourceTest()
    {
        // Registered before the source can play, so that no play call escapes the recording.
        runtime.SetService<AudioDevice>(device);
        source = &Engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
        source->SetClip(halfSecond);
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            runtime.Step();
        }
    }

    Engine::Runtime runtime;
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    std::shared_ptr<Engine::AudioClip> halfSecond = std::make_shared<Engine::AudioClip>("Half", 0.5f);
    // Does not own the component; it is valid only while its game object lives.
    AudioSource* source = nullptr;
};

// Thirty frames of the fixed step make half a second.
constexpr int FramesBeforeTheEnd = 29;
// One frame past the nominal end, as the constant above is one frame before it. Checking at 29 and
// 31 keeps rounding at exactly 30 frames from deciding a test.
constexpr int FramesAfterTheEnd = 31;

struct TimeScaleCase {
    std::string name;
    float scale;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of raw bytes.
void PrintTo(const TimeScaleCase& timeScale, std::ostream* out) { *out << timeScale.name; }

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class AudioSourceTimeScaleTest : public AudioSourceTest, public testing::WithParamInterface<TimeScaleCase> {};

TEST_P(AudioSourceTimeScaleTest, APlayLastsItsClipLengthInRealTime)
{
    Engine::Time::SetTimeScale(GetParam().scale);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Frames(FramesBeforeTheEnd);
    EXPECT_TRUE(source->IsPlaying());
    Frames(FramesAfterTheEnd - FramesBeforeTheEnd);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AudioSourceTimeScaleTest,
    testing::Values(TimeScaleCase{"Normal", 1.0f}, TimeScaleCase{"Stopped", 0.0f}, TimeScaleCase{"Fast", 3.0f}),
    [](const testing::TestParamInfo<TimeScaleCase>& info) { return info.param.name; });

// Plays 15 frames, pauses, then plays 14 more, 29 in all, and is still audible. Two further frames
// pass the end at 30. The 120 paused frames are four clip lengths and must not count.
TEST_F(AudioSourceTest, PausedPlayDoesNotAdvanceAndResumesWhereItStopped)
{
    source->Play();
    Frames(15);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Frames(120);
    EXPECT_TRUE(source->IsPaused());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Frames(FramesBeforeTheEnd - 15);
    EXPECT_TRUE(source->IsPlaying());
    Frames(FramesAfterTheEnd - FramesBeforeTheEnd);
    EXPECT_FALSE(source->IsPlaying());
}

// Names a way to bring the source into a state that is neither playing nor paused.
struct SilentCase {
    std::string name;
    std::function<void(AudioSourceTest&)> arrange;
};

void PrintTo(const SilentCase& silent, std::ostream* out) { *out << silent.name; }

class AudioSourceUnPauseTest : public AudioSourceTest, public testing::WithParamInterface<SilentCase> {};

// Looks again after one frame, in case the resume takes effect only when the frame runs.
TEST_P(AudioSourceUnPauseTest, UnPauseResumesOnlyPausedPlays)
{
    GetParam().arrange(*this);
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioSourceUnPauseTest,
    testing::Values(SilentCase{"NeverPlayed", [](AudioSourceTest&) {}},
        SilentCase{"Stopped", [](AudioSourceTest& test) { test.source->Play(); test.source->Stop(); }},
        SilentCase{"Finished", [](AudioSourceTest& test) { test.source->Play(); test.Frames(FramesAfterTheEnd); }},
        SilentCase{"PausedThenStopped",
            [](AudioSourceTest& test) { test.source->Play(); test.source->Pause(); test.source->Stop(); }},
        SilentCase{"ObjectDeactivated",
            [](AudioSourceTest& test) { test.source->Play(); test.source->Object().SetActive(false); }}),
    [](const testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

TEST_F(AudioSourceTest, LoopedPlayGoesOnUntilStopped)
{
    source->SetLoop(true);
    source->Play();
    // 310 frames are a little more than ten lengths of the clip, so a play that ended after any of
    // its first ten rounds would be noticed.
    Frames(10 * FramesAfterTheEnd);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayStartsAgainFromTheBeginning)
{
    source->Play();
    Frames(20);
    source->Play();
    Frames(20);
    // 40 frames have passed since the first play, more than the clip's 30, so the source can still
    // be playing only if the second call went back to the start.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays)
{
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device->plays.empty());
}

TEST_F(AudioSourceTest, EveryPlayHandsTheVolumeAndLoopToTheDevice)
{
    source->SetVolume(0.4f);
    source->Play();
    source->SetLoop(true);
    // Out of range on purpose: the source limits the volume to 1 before the device sees it.
    source->SetVolume(2.0f);
    source->Play();
    ASSERT_EQ(device->plays.size(), 2U);
    EXPECT_FLOAT_EQ(device->plays[0].volume, 0.4f);
    EXPECT_FALSE(device->plays[0].loop);
    EXPECT_FLOAT_EQ(device->plays[1].volume, 1.0f);
    EXPECT_TRUE(device->plays[1].loop);
    // Playing again reuses the channel that the source already holds.
    EXPECT_EQ(device->plays[0].channel, device->plays[1].channel);
    // The volume of 0.4 was set before any play and reached the device only through Play. The
    // later change came during playback and was therefore sent on its own.
    ASSERT_EQ(device->volumes.size(), 1U);
    EXPECT_FLOAT_EQ(device->volumes[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, SourcesHoldChannelsOfTheirOwnUntilDestroyed)
{
    auto& other = Engine::GameObject::Create("Other").AddComponent<AudioSource>();
    other.SetClip(halfSecond);
    source->Play();
    other.Play();
    ASSERT_EQ(device->held.size(), 2U);
    EXPECT_TRUE(source->IsPlaying());

    Engine::Destroy(&other.Object());
    // Destruction takes effect with the frame, so the channel is checked only after a step.
    runtime.Step();
    EXPECT_EQ(device->held.size(), 1U);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ASourceMovesToANewDevice)
{
    source->Play();
    auto replacement = std::make_shared<RecordingAudioDevice>();
    runtime.SetService<AudioDevice>(replacement);
    // The old play does not carry over to the new device; the source has to be played again there.
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(replacement->plays.size(), 1U);
}

// The clip and the flag are set only after AddComponent has returned, so the source must not
// settle on silence while it is being added. Without the fixture, playback runs on the runtime's
// default device.
TEST(AudioSourcePlayOnAwakeTest, PlaysWhenCreatedInsideASceneBuild)
{
    Engine::Runtime runtime;
    auto clip = std::make_shared<Engine::AudioClip>("Half", 0.5f);
    Engine::Handle<AudioSource> speaker;
    runtime.Scenes().RegisterScene("Stage", [&](Engine::Scene&) {
        auto& source = Engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(clip);
        source.SetPlayOnAwake(true);
        speaker = &source;
    });
    runtime.Scenes().LoadScene(0);
    runtime.Step();
    ASSERT_TRUE(speaker);
    EXPECT_TRUE(speaker->IsPlaying());
}

}
