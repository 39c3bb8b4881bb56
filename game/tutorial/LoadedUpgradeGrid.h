#pragma once

namespace Managers {
class UpgradeGridManager;
}

namespace Tutorial {

// The upgrade menu's grid while its scene is loaded. Asking the grid's own accessor at other times would
// make an empty grid, so the tutorial looks it up without creating one.
class LoadedUpgradeGrid {
public:
    static constexpr int TaughtRow = 3;

    [[nodiscard]] static Managers::UpgradeGridManager* Find();
    // Built far enough for the lesson: the hand points at the first row of the second card.
    [[nodiscard]] static bool IsBuilt();
    // Loaded and built, or missing, without the taught row: the lesson cannot run.
    [[nodiscard]] static bool IsBuiltWithoutTheTaughtRow();
};

}
