/*
 * Turns mouse input, the designer switches and the public commands into edits of one
 * FormationGrid, then redraws from it. The grid holds the real state, and the blocks and the score
 * label only display it. UiManager supplies the selected type, the weights, the looks and the
 * message line, so much of the work depends on its instance being there. IndexBlocks links each
 * block's graphic to its cell index for HandleMouse and has to run again whenever indices change.
 * Saving hands the grid's matrix to PatternFile.
 */
#include "game/levelcreator/LevelCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferencesFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/levelcreator/PatternFile.h"
#include "game/levelcreator/UiManager.h"

#include <algorithm>
#include <chrono>

namespace FormationTool {
namespace {

// The panel's ShowMessage writes to the log itself, so the direct log call is only for the case
// without a panel; doing both would log twice.
void Report(Engine::LogLevel level, const std::string& message)
{
    if (UiManager* panel = UiManager::Instance()) {
        panel->ShowMessage(level, message);
    } else {
        Engine::Log::Write(level, message);
    }
}

}

void LevelCreator::Awake()
{
    if (saveFolder.empty()) {
        saveFolder = Engine::PreferencesFolder::Default();
    }
}

void LevelCreator::Start()
{
    // A clock seed gives each session different fills; reseeding rng with a fixed value makes them
    // repeatable.
    rng.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    IndexBlocks();
    ShowAllBlocks();
}

void LevelCreator::Update()
{
    // With both switches set, the indices are renewed first, so the generated map is drawn on
    // blocks that already have their new places.
    if (updateIndicesOnCheck) {
        updateIndicesOnCheck = false;
        UpdateIndices();
    }
    if (generateMap) {
        generateMap = false;
        GenerateMap();
    }
    HandleMouse();
}

// Entering a cell with the left button held paints it, with the right one held erases it; a press
// on the cell under the pointer does the same.
void LevelCreator::HandleMouse()
{
    const Engine::Graphic* hit = Engine::EventSystem::Current() != nullptr
                                     ? Engine::EventSystem::Raycast(Engine::Input::MousePosition())
                                     : nullptr;
    // A miss, or a graphic that belongs to no block, ends up as -1.
    const auto found = _blockByGraphic.find(hit);
    const int hovered = found != _blockByGraphic.end() ? found->second : -1;
    const bool entered = hovered != _hoveredBlock;
    // Stored before the early return, so leaving the grid and coming back to the same cell counts
    // as entering it again.
    _hoveredBlock = hovered;
    if (hovered < 0) {
        return;
    }
    // On entry a held button is enough, which lets a drag paint a trail. While the pointer rests
    // on a cell only a new press counts, so holding the button does not repaint it every frame.
    const bool paint = entered ? Engine::Input::GetMouseButton(0) : Engine::Input::GetMouseButtonDown(0);
    const bool erase = Engine::Input::GetMouseButtonDown(1) || (entered && Engine::Input::GetMouseButton(1));
    // Erasing wins when both buttons apply.
    if (erase) {
        EraseBlock(hovered);
    } else if (paint) {
        PaintBlock(hovered);
    }
}

void LevelCreator::IndexBlocks()
{
    _blockByGraphic.clear();
    for (const auto& handle : blocks) {
        if (BlockSystem* block = handle.Get(); block != nullptr && block->objectRenderer) {
            _blockByGraphic[block->objectRenderer.Get()] = block->index;
        }
    }
}

void LevelCreator::PaintBlock(int index)
{
    const UiManager* panel = UiManager::Instance();
    // FormationGrid indexes its array unchecked, so the range has to be tested here; block indices
    // are public fields and can hold any number.
    if (panel == nullptr || index < 0 || index >= FormationGrid::CellCount) {
        return;
    }
    _grid.Paint(index, panel->currentSoldierType, panel->currentWeight);
    ShowBlock(index);
}

void LevelCreator::EraseBlock(int index)
{
    if (index < 0 || index >= FormationGrid::CellCount) {
        return;
    }
    _grid.Erase(index);
    ShowBlock(index);
}

void LevelCreator::EraseAll()
{
    _grid.EraseAll();
    ShowAllBlocks();
}

void LevelCreator::SetAllUnits(SoldierType type)
{
    const UiManager* panel = UiManager::Instance();
    // Without a panel the weight is 0, so the occupied cells change type and the score drops to 0.
    _grid.SetAllOccupied(type, panel != nullptr ? panel->WeightOf(type) : 0);
    ShowAllBlocks();
    Report(Engine::LogLevel::Info, "All units set to " + std::string(ToString(type)) +
                                       ". Total weight: " + std::to_string(_grid.Score()));
}

void LevelCreator::GenerateMap()
{
    const UiManager* panel = UiManager::Instance();
    std::vector<FormationGrid::Choice> types;
    const std::pair<bool, SoldierType> included[] = {
        {includePawn, SoldierType::Pawn}, {includeArrow, SoldierType::Arrow},
        {includeCatapult, SoldierType::Catapult}, {includeBoss, SoldierType::Boss}};
    for (const auto& [include, type] : included) {
        if (include && panel != nullptr) {
            types.push_back({type, panel->WeightOf(type)});
        }
    }
    // A refused fill leaves the grid untouched. A missing panel also ends here, since the type
    // list then stays empty.
    if (!_grid.RandomFill(targetWeight, types, rng)) {
        Report(Engine::LogLevel::Error, "Please select at least one soldier type and enter a valid weight.");
        return;
    }
    ShowAllBlocks();
    Report(Engine::LogLevel::Info, "Map generated. Total weight: " + std::to_string(_grid.Score()));
}

void LevelCreator::UpdateIndices()
{
    for (const auto& handle : blocks) {
        BlockSystem* block = handle.Get();
        if (block == nullptr) {
            continue;
        }
        // The order of the blocks under their parent decides the index, not their order in the
        // list.
        const auto k = static_cast<int>(block->GetTransform().SiblingIndex());
        block->index = k;
        // Rows grow downwards, hence the minus: k = 13 is column 2, row 1, which at a spacing of
        // 1.2 lies at (2.4, -1.2).
        const Engine::Vector2 position{static_cast<float>(k % COLUMNS) * cellSpacing, -static_cast<float>(k / COLUMNS) * cellSpacing};
        if (auto* rect = block->GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition(position);
        } else {
            block->GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
        }
    }
    // The graphic map still holds the old indices and would send clicks to the wrong cells until
    // rebuilt.
    IndexBlocks();
    ShowAllBlocks();
}

void LevelCreator::SaveFormation()
{
    const UiManager* panel = UiManager::Instance();
    // Only tests that a value is assigned; the target path is built from saveFolder.
    if (!formationJsonFile) {
        Report(Engine::LogLevel::Error, "Formation JSON file is not assigned. Please assign it in the inspector.");
        return;
    }
    if (_grid.IsEmpty() || panel == nullptr) {
        Report(Engine::LogLevel::Error, "The grid is empty: paint at least one unit before saving.");
        return;
    }
    const auto matrix = _grid.Matrix();
    // The id 0 is provisional, as AddPattern renumbers the whole list.
    Systems::Formation pattern{0, PatternFile::MakeIdentifier(matrix), _grid.Score(), matrix};
    // Copied now because the pattern is moved into Append, while the message below still needs the
    // name.
    const std::string identifier = pattern.identifier;
    const auto saved = PatternFile::Append(saveFolder / PatternFile::FileName, std::move(pattern), panel->Rules());
    if (!saved.ok) {
        Report(Engine::LogLevel::Error, saved.error);
        return;
    }
    Report(Engine::LogLevel::Info,
           "Pattern saved with identifier: " + identifier + ", weight: " + std::to_string(_grid.Score()));
}

void LevelCreator::ShowBlock(int index)
{
    UiManager* panel = UiManager::Instance();
    if (panel == nullptr) {
        return;
    }
    for (const auto& handle : blocks) {
        BlockSystem* block = handle.Get();
        // A negative index selects every block whose own index lies on the grid, which keeps At
        // within its array; otherwise only blocks with the given index match.
        if (block != nullptr && (index < 0 ? block->index >= 0 && block->index < FormationGrid::CellCount : block->index == index)) {
            const auto& cell = _grid.At(block->index);
            block->Show(cell.type, cell.weight, panel->LookOf(cell.type));
        }
    }
    panel->SetScore(_grid.Score());
}

void LevelCreator::ShowAllBlocks() { ShowBlock(-1); }

}
