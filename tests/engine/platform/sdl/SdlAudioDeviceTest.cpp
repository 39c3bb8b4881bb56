/*
 * Exercises the SDL audio device without needing a sound card. One test names a driver that does
 * not exist and expects the silent fallback; the fixture selects the dummy driver, opens the
 * device and loads a long clip for the channel tests. SDL reads its driver from the environment
 * when audio is opened, so the driver guard must exist before OpenOrSilent is called.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include "engine/core/Runtime.h"
#include "engine/audio/SilentAudioDevice.h"
#include "tests/engine/audio/WavTestFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Chooses SDL's audio driver for the scope.
class ScopedAudioDriver {
public:
    // Saves the old value before overwriting it, and as a copy, because setenv may invalidate the
    // pointer getenv returned.
    explicit ScopedAudioDriver(const char* driver)
    {
        if (const char* old = std::getenv(Variable)) {
            _old = old;
        }
        ::setenv(Variable, driver, 1);
    }
    ~ScopedAudioDriver()
    {
        // An empty optional means the variable was not set before, so it is removed again and not
        // left as an empty string.
        if (_old) {
            ::setenv(Variable, _old->c_str(), 1);
        } else {
            ::unsetenv(Variable);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    static constexpr const char* Variable = "SDL_AUDIODRIVER";
    std::optional<std::string> _old;
};

TEST(SdlAudioDeviceTest, WithoutAnOutputTheDeviceIsSilentAndSaysSoOnce)
{
    ScopedAudioDriver driver("no-such-driver");
    TestSupport::LogCapture log;
    const auto device = Engine::SdlAudioDevice::OpenOrSilent();
    ASSERT_NE(device, nullptr);
    // OpenOrSilent reports the missing output through the type it returns, not through null. One
    // info line and no warning or error means that a machine without sound counts as normal.
    EXPECT_NE(dynamic_cast<Engine::SilentAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info).size(), 1U);
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

// The dummy driver mixes in real time with no sound card, as on a build machine.
class SdlAudioDeviceOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The members are already constructed when SetUp runs, so the dummy driver is in force
        // here.
        device = Engine::SdlAudioDevice::OpenOrSilent();
        sdl = dynamic_cast<Engine::SdlAudioDevice*>(device.get());
        // The cast is null when the silent device was returned. GTEST_SKIP leaves SetUp at once,
        // so the clip is not loaded through a null pointer and the test body does not run.
        if (sdl == nullptr) {
            GTEST_SKIP() << "the dummy audio driver is not available";
        }
        // Long enough that no play ends while the test looks at it.
        clip = sdl->LoadClip(AudioTest::WriteFile(folder.Path() / "Long.wav", AudioTest::SilentWav(30.0f)));
        ASSERT_NE(clip, nullptr);
    }

    // Members are destroyed in reverse order: the clip and device references go first, then the
    // folder with the file, then the driver setting, and the runtime last.
    Engine::Runtime runtime;
    ScopedAudioDriver driver{"dummy"};
    TestSupport::TempFolder folder;
    std::shared_ptr<Engine::AudioDevice> device;
    // A view of the object that device owns, kept to reach the calls AudioDevice does not offer.
    Engine::SdlAudioDevice* sdl = nullptr;
    std::shared_ptr<Engine::AudioClip> clip;
};

TEST_F(SdlAudioDeviceOutputTest, ClipLengthComesFromTheFile)
{
    EXPECT_EQ(clip->Name(), "Long");
    EXPECT_NEAR(clip->Length(), 30.0f, 1e-3);
}

TEST_F(SdlAudioDeviceOutputTest, ChannelsGrowPastTheFirstAllocation)
{
    const int first = sdl->AllocatedChannels();
    EXPECT_GE(first, 256);
    std::vector<Engine::AudioDevice::Channel> channels;
    // Runs first + 1 times: with 256 channels allocated it acquires 257, one more than fit, and so
    // forces the growth.
    for (int i = 0; i <= first; ++i) {
        channels.push_back(sdl->AcquireChannel());
    }
    EXPECT_GT(sdl->AllocatedChannels(), first);
    // Plays on the last channel acquired, to show that channels added by growth work and that the
    // first one is unaffected.
    sdl->Play(channels.back(), *clip, 0.5f, false);
    EXPECT_TRUE(sdl->IsPlaying(channels.back()));
    EXPECT_FALSE(sdl->IsPlaying(channels.front()));
}

TEST_F(SdlAudioDeviceOutputTest, PauseResumeAndStop)
{
    const auto channel = sdl->AcquireChannel();
    // Resuming a channel that has played nothing must change nothing.
    sdl->Resume(channel);
    EXPECT_FALSE(sdl->IsPlaying(channel));
    EXPECT_FALSE(sdl->IsPaused(channel));

    sdl->Play(channel, *clip, 1.0f, true);
    EXPECT_TRUE(sdl->IsPlaying(channel));
    sdl->Pause(channel);
    EXPECT_FALSE(sdl->IsPlaying(channel));
    EXPECT_TRUE(sdl->IsPaused(channel));
    sdl->Resume(channel);
    EXPECT_TRUE(sdl->IsPlaying(channel));

    sdl->Stop(channel);
    EXPECT_FALSE(sdl->IsPlaying(channel));
    EXPECT_FALSE(sdl->IsPaused(channel));
    // A pause after the stop has no play to hold, so the channel must not become paused.
    sdl->Pause(channel);
    EXPECT_FALSE(sdl->IsPaused(channel));
}

TEST_F(SdlAudioDeviceOutputTest, AReleasedChannelIsSilencedAndHandedOutAgain)
{
    const auto channel = sdl->AcquireChannel();
    sdl->Play(channel, *clip, 1.0f, false);
    // Releasing stops the play, and the next acquire returns the same channel. A holder must
    // therefore not use a channel after releasing it, as it may by then belong to someone else.
    sdl->ReleaseChannel(channel);
    EXPECT_FALSE(sdl->IsPlaying(channel));
    EXPECT_EQ(sdl->AcquireChannel(), channel);
}

TEST_F(SdlAudioDeviceOutputTest, ClipsOfAnotherDeviceAreNotPlayed)
{
    const auto channel = sdl->AcquireChannel();
    // A plain AudioClip that this device did not load; Play must leave the channel idle.
    const Engine::AudioClip foreign("Foreign", 1.0f);
    sdl->Play(channel, foreign, 1.0f, false);
    EXPECT_FALSE(sdl->IsPlaying(channel));
}

}
