/*
 * Checks that sound cues play through pooled audio sources up to a cap per cue, and that a cue
 * frees its places when its clips end or are stopped. The fixture installs preferences and
 * registers the assets before a test first asks for the manager. Tests then play cues, step the
 * runtime past a clip's length, and compare what the manager reports with the sources found
 * sounding beneath its object. Looping, pausing, volume, the sound setting, incomplete clip tables
 * and the life of the asset table are covered too, followed by checks on the table and the cue
 * names themselves.
 */
#include "game/managers/SoundManager.h"

#include "content/resources/StoredGameAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "game/core/Enums.h"
#include "game/core/references/GameAssets.h"
#include "game/managers/DataManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Core::Enums;
using Managers::SoundManager;
using Sound = Core::Enums::Sound;

class SoundManagerTest : public testing::Test {
protected:
    // The body runs after the members are built, so the folder and the runtime already exist. A
    // store in a temporary folder keeps a setting toggled in one test from reaching another.
    SoundManagerTest()
    {
        Engine::Preferences::Install(std::make_shared<Engine::PreferencesStore>(preferences.Path()));
        Content::RegisterStoredGameAssets();
    }

    static SoundManager& Manager() { return *SoundManager::Instance(); }

    // The cue's pooled sources, found as the manager's child objects.
    static std::vector<Engine::AudioSource*> Pool(Sound sound)
    {
        // Relies on the manager naming its children after the cue, as in Sound_ArrowShot. Idle
        // sources are included, so the size is that of the whole pool; a cue that never got a
        // source gives an empty list.
        std::vector<Engine::AudioSource*> pool;
        for (const auto& child : Manager().Object().Children()) {
            if (child->Name() == "Sound_" + Enums::ToString(sound)) {
                pool.push_back(child->GetComponent<Engine::AudioSource>());
            }
        }
        return pool;
    }

    // Asks the sources themselves rather than the manager's own count, so tests can notice when
    // the two disagree.
    static int Sounding(Sound sound)
    {
        const auto pool = Pool(sound);
        return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto* source) { return source->IsPlaying(); }));
    }

    static double ClipLength(Sound sound)
    {
        for (const auto& entry : Core::GameAssets::Instance()->soundAudioClipArray) {
            if (entry.sound == sound) {
                // Expects the entry to hold a clip; the test that clears one does not ask for its
                // length.
                return entry.audioClip->Length();
            }
        }
        // Marks the test as failed but lets it continue, since this helper must return a value.
        ADD_FAILURE() << "no clip for " << Enums::ToString(sound);
        return 0.0;
    }

    // No step happens between the plays, so they all land in the same frame and compete for the
    // same cap.
    static void PlayTimes(Sound sound, int times, float volume = 0.7f)
    {
        for (int play = 0; play < times; ++play) {
            Manager().PlaySound(sound, volume, false);
        }
    }

    // Past the clip's end, with a frame for the release to notice.
    void PlayOut(Sound sound) { runtime.StepSeconds(ClipLength(sound) + 2.0 * runtime.FixedDeltaTime()); }

    // Construction order matters: the folder comes before the runtime and, because destruction is
    // reversed, is removed after it.
    TestSupport::TempFolder preferences;
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
};

struct CapCase {
    Sound sound;
    int plays;
    int expectedSounding;
    std::size_t expectedPoolSize;
};

// GoogleTest finds this by argument-dependent lookup to describe a failing parameter, so it must
// stay in the namespace of CapCase.
void PrintTo(const CapCase& cue, std::ostream* out) { *out << Enums::ToString(cue.sound) << " x" << cue.plays; }

class SoundManagerCapTest : public SoundManagerTest, public testing::WithParamInterface<CapCase> {};

TEST_P(SoundManagerCapTest, PlaysInOneFrameStopAtTheCueCap)
{
    const CapCase& cue = GetParam();
    PlayTimes(cue.sound, cue.plays);
    EXPECT_TRUE(Manager().IsSoundPlaying(cue.sound));
    EXPECT_EQ(Sounding(cue.sound), cue.expectedSounding);
    const auto pool = Pool(cue.sound);
    // Plays beyond the cap must not enlarge the pool either.
    ASSERT_EQ(pool.size(), cue.expectedPoolSize);
    for (const auto* source : pool) {
        ASSERT_NE(source->Clip(), nullptr);
        EXPECT_EQ(source->Clip()->Name(), Enums::ToString(cue.sound));
        EXPECT_FALSE(source->PlayOnAwake());
    }
}

// Each row asks for one play more than its cap, such as 4 against 3 for ArrowShot. The pool size
// equals the cap, as every accepted play here needs a source of its own.
INSTANTIATE_TEST_SUITE_P(Cues, SoundManagerCapTest,
    testing::Values(CapCase{Sound::ArrowShot, 4, 3, 3}, CapCase{Sound::RunningFire, 2, 1, 1},
        CapCase{Sound::CatapultShot, 16, 15, 15}, CapCase{Sound::ButtonClick, 11, 10, 10}),
    [](const testing::TestParamInfo<CapCase>& info) { return Enums::ToString(info.param.sound); });

TEST_F(SoundManagerTest, CountFallsBackToZeroAfterOneClipLength)
{
    PlayTimes(Sound::ArrowShot, 4);
    runtime.StepSeconds(ClipLength(Sound::ArrowShot) / 2.0);
    // Halfway through the clip all three places are still taken, so this play is dropped.
    PlayTimes(Sound::ArrowShot, 1);
    EXPECT_EQ(Sounding(Sound::ArrowShot), 3);

    PlayOut(Sound::ArrowShot);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowShot));
    EXPECT_EQ(Sounding(Sound::ArrowShot), 0);

    // Had any place stayed occupied, fewer than three would sound. The pool staying at three shows
    // that finished sources are reused.
    PlayTimes(Sound::ArrowShot, 4);
    EXPECT_EQ(Sounding(Sound::ArrowShot), 3);
    EXPECT_EQ(Pool(Sound::ArrowShot).size(), 3U);
}

// Lets the same tests run against both ways of stopping; the name also becomes the test name's
// suffix.
struct StopCase {
    std::string name;
    std::function<void(SoundManager&)> stop;
};

void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

class SoundManagerStopTest : public SoundManagerTest, public testing::WithParamInterface<StopCase> {};

TEST_P(SoundManagerStopTest, StopCancelsThePendingReleases)
{
    PlayTimes(Sound::ArrowShot, 3);
    GetParam().stop(Manager());
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowShot));
    EXPECT_EQ(Sounding(Sound::ArrowShot), 0);

    // Waits past the moment when the stopped plays would have ended. If their releases still
    // counted down, the count would fall from 0 to -3 and all six plays below would fit under the
    // cap of three.
    PlayOut(Sound::ArrowShot);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowShot));
    PlayTimes(Sound::ArrowShot, 6);
    EXPECT_EQ(Sounding(Sound::ArrowShot), 3);
}

TEST_P(SoundManagerStopTest, PlaysStartedRightAfterAStopStayCounted)
{
    PlayTimes(Sound::ArrowShot, 3);
    GetParam().stop(Manager());
    // Started in the same frame as the stop, when releases of the first three plays could still be
    // pending.
    PlayTimes(Sound::ArrowShot, 3);
    runtime.Step();
    runtime.Step();
    // The two steps give a stale release time to act. If one freed places held by the second
    // batch, some of these plays would be accepted and more than three would sound.
    PlayTimes(Sound::ArrowShot, 3);
    EXPECT_EQ(Sounding(Sound::ArrowShot), 3);

    PlayOut(Sound::ArrowShot);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowShot));
}

INSTANTIATE_TEST_SUITE_P(Stops, SoundManagerStopTest,
    testing::Values(StopCase{"StopSound", [](SoundManager& manager) { manager.StopSound(Sound::ArrowShot); }},
        StopCase{"StopAllSounds", [](SoundManager& manager) { manager.StopAllSounds(); }}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(SoundManagerTest, LoopedFuseSoundsUntilStopped)
{
    Manager().PlaySound(Sound::GrenadeFuse, 0.5f, true);
    // A single play would have ended after one length, so still sounding after five shows the
    // loop.
    runtime.StepSeconds(5.0 * ClipLength(Sound::GrenadeFuse));
    EXPECT_TRUE(Manager().IsSoundPlaying(Sound::GrenadeFuse));
    EXPECT_EQ(Sounding(Sound::GrenadeFuse), 1);

    Manager().StopSound(Sound::GrenadeFuse);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::GrenadeFuse));
    EXPECT_EQ(Sounding(Sound::GrenadeFuse), 0);
    PlayOut(Sound::GrenadeFuse);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::GrenadeFuse));
}

TEST_F(SoundManagerTest, SoundSettingOffStopsEverythingAndPlaysNothingNew)
{
    PlayTimes(Sound::ArrowShot, 2);
    // The fresh preferences start with sound on, so one toggle switches it off. Despite its name,
    // the call silences these cues as well.
    Managers::DataManager::Instance()->ToggleMusicStatus();
    EXPECT_EQ(Sounding(Sound::ArrowShot), 0);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowShot));

    PlayTimes(Sound::GoldCollection, 3);
    Manager().PlaySound(Sound::GrenadeFuse, 0.5f, true);
    // An empty pool shows that the setting is checked before a source is created, for single and
    // looped plays alike.
    EXPECT_TRUE(Pool(Sound::GoldCollection).empty());
    EXPECT_TRUE(Pool(Sound::GrenadeFuse).empty());
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::GoldCollection));
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::GrenadeFuse));
}

TEST_F(SoundManagerTest, ResumeBringsBackOnlyThePausedSources)
{
    // Guards the scenario: the short cue must be able to finish while the long one is still in
    // mid-clip. If the clips change so that this fails, the rest of the test proves nothing.
    ASSERT_LT(ClipLength(Sound::ArrowHit), ClipLength(Sound::CatapultHit) / 2.0);
    Manager().PlaySound(Sound::ArrowHit, 0.7f, false);
    Manager().PlaySound(Sound::CatapultHit, 0.7f, false);
    PlayOut(Sound::ArrowHit);

    // The in-battle settings panel stops game time as it pauses.
    Engine::Time::SetTimeScale(0.0f);
    Manager().PauseAllSounds();
    EXPECT_EQ(Sounding(Sound::CatapultHit), 0);
    // A paused cue makes no sound but keeps its place, so the manager still reports it as playing,
    // however long the pause.
    runtime.StepSeconds(2.0);
    EXPECT_TRUE(Manager().IsSoundPlaying(Sound::CatapultHit));

    Manager().ResumeAllSounds();
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Sounding(Sound::CatapultHit), 1);
    // This source ended before the pause, so resuming must not start it again.
    EXPECT_EQ(Sounding(Sound::ArrowHit), 0);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowHit));

    // Having resumed, the cue must still end and give back its place.
    PlayOut(Sound::CatapultHit);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::CatapultHit));
}

TEST_F(SoundManagerTest, TimeScaleZeroDoesNotLeaveACueCappedForever)
{
    Engine::Time::SetTimeScale(0.0f);
    PlayTimes(Sound::ArrowShot, 3);
    // The runtime keeps stepping while game time stands still. A release that waited for scaled
    // time would never come, and the full cap would refuse the three plays below.
    PlayOut(Sound::ArrowShot);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::ArrowShot));
    PlayTimes(Sound::ArrowShot, 3);
    EXPECT_EQ(Sounding(Sound::ArrowShot), 3);
}

TEST_F(SoundManagerTest, VolumeSetOnAPoolLastsUntilTheNextPlay)
{
    Manager().PlaySound(Sound::ButtonClick, 0.4f, false);
    Manager().PlaySound(Sound::SwordHit, 0.4f, false);
    // Asserted because the lines below index the first source.
    ASSERT_EQ(Pool(Sound::ButtonClick).size(), 1U);
    EXPECT_FLOAT_EQ(Pool(Sound::ButtonClick)[0]->Volume(), 0.4f);

    // Changes only the named cue's pool; SwordHit stays at 0.4 until the global call sets both.
    Manager().SetVolume(Sound::ButtonClick, 0.9f);
    EXPECT_FLOAT_EQ(Pool(Sound::ButtonClick)[0]->Volume(), 0.9f);
    EXPECT_FLOAT_EQ(Pool(Sound::SwordHit)[0]->Volume(), 0.4f);
    Manager().SetGlobalVolume(0.1f);
    EXPECT_FLOAT_EQ(Pool(Sound::ButtonClick)[0]->Volume(), 0.1f);
    EXPECT_FLOAT_EQ(Pool(Sound::SwordHit)[0]->Volume(), 0.1f);

    // The first play has to end, so that the next one reuses its source. With the pool still at
    // one, element 0 is the source just played, and 0.2 has replaced the 0.1 set globally.
    PlayOut(Sound::ButtonClick);
    Manager().PlaySound(Sound::ButtonClick, 0.2f, false);
    ASSERT_EQ(Pool(Sound::ButtonClick).size(), 1U);
    EXPECT_FLOAT_EQ(Pool(Sound::ButtonClick)[0]->Volume(), 0.2f);
}

TEST_F(SoundManagerTest, CueMissingFromTheClipTableLogsAndPlaysNothing)
{
    // A reference, so the erase changes the live table, and it happens before the cue is played
    // for the first time.
    auto& table = Core::GameAssets::Instance()->soundAudioClipArray;
    std::erase_if(table, [](const auto& entry) { return entry.sound == Sound::GoldCollection; });

    Manager().PlaySound(Sound::GoldCollection, 0.7f, false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sound GoldCollection not found"));
    EXPECT_TRUE(Pool(Sound::GoldCollection).empty());
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::GoldCollection));
    // Neither call has a pool to work on; both must cope with that and leave the manager able to
    // play other cues.
    Manager().StopSound(Sound::GoldCollection);
    Manager().SetVolume(Sound::GoldCollection, 0.1f);

    Manager().PlaySound(Sound::ButtonClick, 0.7f, false);
    EXPECT_TRUE(Manager().IsSoundPlaying(Sound::ButtonClick));
}

TEST_F(SoundManagerTest, EntryWithoutAClipIsNeitherHeardNorCounted)
{
    for (auto& entry : Core::GameAssets::Instance()->soundAudioClipArray) {
        if (entry.sound == Sound::NotEnoughGold) {
            entry.audioClip = nullptr;
        }
    }
    PlayTimes(Sound::NotEnoughGold, 2);
    EXPECT_FALSE(Manager().IsSoundPlaying(Sound::NotEnoughGold));
    EXPECT_EQ(Sounding(Sound::NotEnoughGold), 0);
    // Unlike a cue missing from the table, this entry is found and gets a source. As nothing
    // sounds or is counted, the second play adds no other.
    EXPECT_EQ(Pool(Sound::NotEnoughGold).size(), 1U);
}

TEST_F(SoundManagerTest, PoolsOutliveTheClipTableCopy)
{
    PlayTimes(Sound::ArrowShot, 1);
    // A handle turns false once its object is destroyed, whereas a raw pointer would dangle.
    Engine::Handle<Core::GameAssets> table = Core::GameAssets::Instance();
    Engine::Destroy(&table->Object());
    runtime.Step();
    ASSERT_FALSE(table);

    // One play from before plus two now reach the cap of three without the table. ClipLength is
    // avoided here because it asks for the instance, which would make a new copy.
    PlayTimes(Sound::ArrowShot, 2);
    EXPECT_EQ(Sounding(Sound::ArrowShot), 3);
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(GameAssetsTest, HoldsOneGeneratedClipPerCue)
{
    Engine::Runtime runtime;
    Content::RegisterStoredGameAssets();
    // Begins before the first request for the assets, so errors raised while they are built are
    // caught too.
    TestSupport::LogCapture log;
    const Core::GameAssets* assets = Core::GameAssets::Instance();
    ASSERT_NE(assets, nullptr);
    const auto& cues = Core::EnumValues<Sound>::All;
    // Stops the test on a mismatch, since the loop indexes both lists with one counter. Entries
    // must follow the order of the enum.
    ASSERT_EQ(assets->soundAudioClipArray.size(), cues.size());
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const auto& entry = assets->soundAudioClipArray[i];
        SCOPED_TRACE(Enums::ToString(cues[i]));
        EXPECT_EQ(entry.sound, cues[i]);
        ASSERT_NE(entry.audioClip, nullptr);
        EXPECT_EQ(entry.audioClip->Name(), Enums::ToString(cues[i]));
        EXPECT_GT(entry.audioClip->Length(), 0.0f);
    }
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(GameAssetsTest, ANewCopyIsMadeOnceTheOldOneIsDestroyed)
{
    Engine::Runtime runtime;
    Content::RegisterStoredGameAssets();
    Engine::Handle<Core::GameAssets> first = Core::GameAssets::Instance();
    ASSERT_TRUE(first);
    // While a copy is alive, asking again returns that same one.
    EXPECT_EQ(Core::GameAssets::Instance(), first.Get());

    Engine::Destroy(&first->Object());
    // The step completes the destruction; only then is the handle checked and a new copy
    // requested.
    runtime.Step();
    EXPECT_FALSE(first);
    const Core::GameAssets* second = Core::GameAssets::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->soundAudioClipArray.size(), Core::EnumValues<Sound>::All.size());
}

TEST(EnumsTest, SoundNamesFollowTheValues)
{
    EXPECT_EQ(Enums::ToString(Sound::GameStart), "GameStart");
    EXPECT_EQ(Enums::ToString(Sound::ArrowShot), "ArrowShot");
    // The numbers are pinned as well as the names, so a cue inserted earlier that shifts them
    // fails here.
    EXPECT_EQ(static_cast<int>(Sound::ArrowShot), 7);
    EXPECT_EQ(Enums::ToString(Sound::GoldCollection), "GoldCollection");
    EXPECT_EQ(static_cast<int>(Sound::GoldCollection), 25);
    // A value without an enumerator is written as its number.
    EXPECT_EQ(Enums::ToString(static_cast<Sound>(99)), "99");
}

}
