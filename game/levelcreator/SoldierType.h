#pragma once

#include <array>
#include <string_view>

namespace FormationTool {

// What a cell of the authoring grid holds; the values are the formation file's cell values.
enum class SoldierType { Empty = 0, Pawn = 1, Arrow = 2, Catapult = 3, Boss = 4 };

[[nodiscard]] constexpr std::string_view ToString(SoldierType type)
{
    constexpr std::array<std::string_view, 5> names{"Empty", "Pawn", "Arrow", "Catapult", "Boss"};
    return names[static_cast<std::size_t>(type)];
}

}
