#pragma once

namespace Systems {

// The enemies' statistic increase over a range of levels.
struct LevelRangeDifficultySetting {
    // Both ends included.
    int minLevel = 0;
    int maxLevel = 0;
    // A fraction: 0.25 means 25 % stronger than the player's units.
    float statIncreasePercentage = 0.0f;
};

}
