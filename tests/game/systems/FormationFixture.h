#pragma once

#include <string>
#include <vector>

namespace GameTests {

// Formation file text for tests: entries as JSON objects, each matrix 10 rows of 11 cells.
class FormationFixture {
public:
    // A matrix whose first cells (row by row) hold the values, the rest 0.
    [[nodiscard]] static std::string Matrix(const std::vector<int>& firstCells)
    {
        std::string text = "[";
        for (int row = 0; row < 10; ++row) {
            text += row == 0 ? "[" : ",[";
            for (int column = 0; column < 11; ++column) {
                const std::size_t index = static_cast<std::size_t>(row * 11 + column);
                text += (column == 0 ? "" : ",") + std::to_string(index < firstCells.size() ? firstCells[index] : 0);
            }
            text += "]";
        }
        return text + "]";
    }

    // An entry of that many pawns; its weight is the pawn count.
    [[nodiscard]] static std::string Pawns(int id, const std::string& identifier, int pawns)
    {
        return Entry(id, identifier, pawns, std::vector<int>(static_cast<std::size_t>(pawns), 1));
    }

    [[nodiscard]] static std::string Entry(int id, const std::string& identifier, int weight, const std::vector<int>& cells)
    {
        return "{\"id\":" + std::to_string(id) + ",\"identifier\":\"" + identifier + "\",\"weight\":" +
               std::to_string(weight) + ",\"matrix\":" + Matrix(cells) + "}";
    }

    [[nodiscard]] static std::string File(const std::vector<std::string>& entries)
    {
        std::string text = "{\"patterns\":[";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            text += (i == 0 ? "" : ",") + entries[i];
        }
        return text + "]}";
    }
};

}
