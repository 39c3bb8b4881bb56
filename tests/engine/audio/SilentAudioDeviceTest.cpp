/*
 * Tests the audio device used when a runtime has none of its own: that it is the default, that it
 * builds clips from a file's name and header, and that it logs a file it cannot read.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "tests/engine/audio/WavTestFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SilentAudioDeviceTest, IsTheDefaultDeviceOfARuntimeWithoutOne)
{
    Engine::Runtime runtime;
    Engine::AudioDevice& device = Engine::AudioDevice::Current();
    EXPECT_NE(dynamic_cast<Engine::SilentAudioDevice*>(&device), nullptr);
    // The default device must be kept and not created anew on each call, or sources would lose
    // their channels between calls.
    EXPECT_EQ(&Engine::AudioDevice::Current(), &device);
}

TEST(SilentAudioDeviceTest, ClipsTakeTheirNameFromTheFileAndTheirLengthFromTheHeader)
{
    Engine::Runtime runtime;
    TestSupport::TempFolder folder;
    // Stereo at 44100 Hz makes the length depend on the header: 33075 frames of 4 bytes, which
    // default mono settings would misjudge.
    const auto path = AudioTest::WriteFile(folder.Path() / "Chime.wav", AudioTest::SilentWav(0.75f, {1, 2, 44100, 16}));
    Engine::SilentAudioDevice device;
    const auto clip = device.LoadClip(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Chime");
    EXPECT_NEAR(clip->Length(), 0.75f, 1e-4);
}

TEST(SilentAudioDeviceTest, UnreadableFileGivesNoClipAndAnError)
{
    Engine::Runtime runtime;
    TestSupport::TempFolder folder;
    // The signatures are in their places, but the chunk name that follows has no size, so the
    // failure comes from the chunks.
    const auto path = AudioTest::WriteFile(folder.Path() / "Broken.wav", "RIFF....WAVEdata");
    TestSupport::LogCapture log;
    Engine::SilentAudioDevice device;
    EXPECT_EQ(device.LoadClip(path), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot load audio clip " + path.string()));
}

}
