#pragma once

#include <string>
#include <vector>

namespace Systems {

// One enemy formation of the formation file: a grid of cells, row 0 farthest from the player.
struct Formation {
    static constexpr int Rows = 10;
    static constexpr int Columns = 11;

    int id = 0;
    std::string identifier;
    int weight = 0;
    std::vector<std::vector<int>> Matrix;

    bool operator==(const Formation&) const = default;
};

}
