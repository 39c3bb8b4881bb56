#pragma once

#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "game/levelcreator/BlockSystem.h"
#include "game/levelcreator/FormationGrid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Graphic;
}

namespace FormationTool {

// The designers' formation-authoring tool: the grid painted with the mouse or filled at random, saved
// as one more pattern of the formation file in the per-user data folder.
class LevelCreator : public Core::Singleton<LevelCreator> {
public:
    static constexpr int ROWS = FormationGrid::ROWS;
    static constexpr int COLUMNS = FormationGrid::COLUMNS;
    static constexpr int HALF_COLUMNS = FormationGrid::HALF_COLUMNS;

    int targetWeight = 100;
    bool includePawn = true;
    bool includeArrow = true;
    bool includeCatapult = true;
    bool includeBoss = true;
    // Designer switches, each acted on at the next frame and then cleared.
    bool generateMap = false;
    bool updateIndicesOnCheck = false;
    // Distance between neighbouring cells when the layout switch places them.
    float cellSpacing = 1.2f;

    // The cells, by index.
    std::vector<Engine::Handle<BlockSystem>> blocks;
    FormationGrid::Generator rng;
    // Must be assigned before saving.
    std::optional<std::string> formationJsonFile;
    // Where "formationData.json" is written; the per-user data folder unless set.
    std::filesystem::path saveFolder;

    [[nodiscard]] const FormationGrid& Grid() const { return _grid; }

    void PaintBlock(int index);
    void EraseBlock(int index);
    void EraseAll();
    void SetAllUnits(SoldierType type);
    void GenerateMap();
    void UpdateIndices();
    void SaveFormation();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shows the cell of that index, or every cell for -1, and the score.
    void ShowBlock(int index);
    void ShowAllBlocks();
    void IndexBlocks();
    void HandleMouse();

    FormationGrid _grid;
    std::unordered_map<const Engine::Graphic*, int> _blockByGraphic;
    int _hoveredBlock = -1;
};

}
