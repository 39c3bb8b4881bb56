/*
 * Works out the numbers of a boss level without touching the scene: the table row, the escort's
 * head counts and the offsets of a formation. Rows grow linearly from their base values, with
 * multiplier and capacity held at a ceiling. Escort spends the capacity on pawns, then archers,
 * then catapults, and LayoutOffsets places each group around its own centre.
 */
#include "game/systems/BossLevelTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Systems {
namespace {

constexpr float SquareSpacingX = 0.75f;
constexpr float SquareSpacingY = 0.5f;
constexpr float TriangleSpacing = 0.5f;
constexpr float LineSpacing = 0.75f;

int CountWithin(int capacity, int weight, int cap)
{
    // Also keeps a zero weight out of the division.
    if (weight <= 0 || capacity <= 0) {
        return 0;
    }
    return std::min(capacity / weight, cap);
}

}

BossLevelTable::Row BossLevelTable::RowAt(int row)
{
    return {BaseReward + RewardIncrement * row,
            std::min(1.0f + MultiplierIncrement * static_cast<float>(row), MaxMultiplier),
            std::min(BaseCapacity + CapacityIncrement * row, MaxUnits)};
}

BossLevelTable::EscortCounts BossLevelTable::Escort(int capacity, int bossLevel, int pawnWeight, int archerWeight,
                                                    int catapultWeight)
{
    // The caps rise with the level until their fixed limits. Capacity 40 at level 5 with weights
    // 1, 2 and 5 gives an allowance of 30: 15 pawns leave 25, 7 archers leave 11, and 2 catapults
    // fit. The odd archer goes right, 3 against 4.
    const int allowance = 2 * bossLevel + 20;
    const int pawns = CountWithin(capacity, pawnWeight, std::min(allowance / 2, 30));
    int remaining = capacity - pawns * std::max(pawnWeight, 0);
    const int archers = CountWithin(remaining, archerWeight, std::min(allowance / 4, 20));
    remaining -= archers * std::max(archerWeight, 0);
    const int catapults = CountWithin(remaining, catapultWeight, std::min(allowance / 5, 8));
    return {pawns, archers / 2, archers - archers / 2, catapults};
}

void BossLevelTable::LayoutOffsets(UnitData::FormationType formationType, int count, std::vector<Engine::Vector2>& offsets)
{
    offsets.clear();
    switch (formationType) {
    case UnitData::FormationType::Square: {
        // The smallest square that holds count, filled row by row: 5 units get side 3, and the
        // fifth lands on the centre. A count of 0 gives side 0, but the loop then never divides by
        // it.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(count, 0)))));
        const float middle = static_cast<float>(side - 1) * 0.5f;
        for (int i = 0; i < count; ++i) {
            const float column = static_cast<float>(i % side);
            const float row = static_cast<float>(i / side);
            offsets.push_back({(column - middle) * SquareSpacingX, (row - middle) * SquareSpacingY});
        }
        return;
    }
    case UnitData::FormationType::Triangle: {
        // Enough rows for count, as r rows hold r(r+1)/2 units. Four units get 3 rows: one at the
        // centre, two at y 0.5, and one at the left end of y 1.
        const int rows = static_cast<int>(std::ceil(std::sqrt(2.0 * std::max(count, 0))));
        for (int r = 0; r < rows; ++r) {
            for (int j = 0; j <= r && static_cast<int>(offsets.size()) < count; ++j) {
                offsets.push_back({(static_cast<float>(j) - static_cast<float>(r) * 0.5f) * TriangleSpacing,
                                   static_cast<float>(r) * TriangleSpacing});
            }
        }
        return;
    }
    case UnitData::FormationType::Line:
        for (int i = 0; i < count; ++i) {
            offsets.push_back({(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * LineSpacing, 0.0f});
        }
        return;
    }
    throw std::out_of_range("formationType");
}

}
