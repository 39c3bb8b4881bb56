/*
 * Numbers the sound cues and battlefields and makes both sets enumerable. The sound values double
 * as indexes into the name table, so turning one into text is a range check and a lookup. The
 * EnumValues specialisations at the end build each list from its first and last value, and
 * Extensions::GetRandomEnumValue draws from those lists.
 */
#pragma once

#include "game/core/EnumValues.h"

#include <array>
#include <string>
#include <string_view>

namespace Core {

// Holder of the game's shared enumerations.
class Enums {
public:
    Enums() = delete;

    // Values must run from 0 without gaps and in the order of SoundNames, or a cue reads as
    // another one's name.
    enum class Sound : int {
        GameStart = 0,
        Victory = 1,
        Defeat = 2,
        Upgrade = 3,
        ButtonClick = 4,
        SwordSwing = 5,
        SwordHit = 6,
        ArrowShot = 7,
        ArrowHit = 8,
        CatapultShot = 9,
        CatapultHit = 10,
        GrenadeFuse = 11,
        GrenadeExplosion = 12,
        PawnPlacement = 13,
        ArcherPlacement = 14,
        CatapultPlacement = 15,
        UnitPlacement = 16,
        Deletion = 17,
        FlamingArrowShot = 18,
        AttackUpgrade = 19,
        HealthUpgrade = 20,
        FireballShot = 21,
        FireballHit = 22,
        RunningFire = 23,
        NotEnoughGold = 24,
        GoldCollection = 25,
    };

    // The cues' names, by value; they name the cues' sound files too.
    static constexpr std::array<std::string_view, 26> SoundNames{
        "GameStart", "Victory", "Defeat", "Upgrade", "ButtonClick", "SwordSwing", "SwordHit",
        "ArrowShot", "ArrowHit", "CatapultShot", "CatapultHit", "GrenadeFuse", "GrenadeExplosion",
        "PawnPlacement", "ArcherPlacement", "CatapultPlacement", "UnitPlacement", "Deletion",
        "FlamingArrowShot", "AttackUpgrade", "HealthUpgrade", "FireballShot", "FireballHit",
        "RunningFire", "NotEnoughGold", "GoldCollection"};

    // A value outside the enumeration reads as its number.
    [[nodiscard]] static std::string ToString(Sound sound)
    {
        const int value = static_cast<int>(sound);
        // The upper bound is exclusive: 25 gives "GoldCollection", while 26 gives the text "26".
        if (value < 0 || value >= static_cast<int>(SoundNames.size())) {
            return std::to_string(value);
        }
        return std::string(SoundNames[static_cast<std::size_t>(value)]);
    }

    // The battlefields, in the order of the map list.
    enum class Map : int {
        Tutorial = 0,
        Desert = 1,
        DesertSingleBridge = 2,
        DesertDoubleBridge = 3,
        Forest = 4,
        ForestSingleBridge = 5,
        ForestDoubleBridge = 6,
        Beach = 7,
        BeachSingleBridge = 8,
        BeachDoubleBridge = 9,
        Volcano = 10,
        VolcanoSingleBridge = 11,
        VolcanoDoubleBridge = 12,
        Jungle = 13,
        JungleSingleBridge = 14,
        JungleDoubleBridge = 15,
        Endless = 16,
    };
};

template <>
struct EnumValues<Enums::Sound> : ContiguousEnumValues<Enums::Sound, Enums::Sound::GameStart, Enums::Sound::GoldCollection> {};
// Compares counts only, not order. A cue added after GoldCollection must also replace it as the
// last value above; otherwise the count stays 26, this check still passes and ToString gives the
// new cue's number.
static_assert(EnumValues<Enums::Sound>::Count == Enums::SoundNames.size());

// Values 0 to 16 make 17 entries, so a random draw can also give Tutorial or Endless.
template <>
struct EnumValues<Enums::Map> : ContiguousEnumValues<Enums::Map, Enums::Map::Tutorial, Enums::Map::Endless> {};

}
