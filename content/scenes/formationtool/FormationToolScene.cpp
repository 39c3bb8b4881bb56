/*
 * Builds the level-authoring scene on one canvas and wires its controls to two components, the
 * LevelCreator and the UiManager. Build makes those two first, because the builders it calls
 * afterwards capture them by reference in button callbacks. The grid builder fills the creator's
 * block list, the palette picks a unit type or starts a whole-grid action, and the random-fill
 * builder edits the creator's settings in place. The scene's state lives in the components, which
 * must therefore outlast the buttons that refer to them.
 */
#include "content/scenes/formationtool/FormationToolScene.h"

#include "content/resources/TextAsset.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levelcreator/BlockSystem.h"
#include "game/levelcreator/LevelCreator.h"
#include "game/levelcreator/UiManager.h"

#include <algorithm>
#include <functional>

namespace Content::FormationToolScene {
namespace {

using FormationTool::LevelCreator;
using FormationTool::SoldierType;

constexpr float CellSize = 112.0f;
// Distance from one cell's start to the next: 124 less the 112 of the cell leaves a gap of 12.
constexpr float CellPitch = 124.0f;
constexpr Engine::Color Panel{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Engine::Color ButtonColor{0.98f, 0.72f, 0.18f, 1.0f};
constexpr Engine::Color ToggleOn{0.35f, 0.75f, 0.4f, 1.0f};
constexpr Engine::Color ToggleOff{0.45f, 0.45f, 0.5f, 1.0f};
const TextLook ButtonText{52.0f, {0.15f, 0.1f, 0.05f, 1.0f}, true};
const TextLook Label{60.0f, Engine::Color::White(), true};
const TextLook Message{44.0f, Engine::Color::White(), false};

FormationTool::CellLook Unit(const char* sprite) { return {Engine::SpriteLibrary::Get(sprite), Engine::Color::White()}; }

// Positions are relative to the parent's top centre, so a more negative y lies further down. The
// callback is moved into the button's listener and may run long after the caller has returned, so
// it must not capture the caller's locals by reference.
Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                          const std::string& text, std::function<void()> onClick, Engine::Color color = ButtonColor)
{
    auto parts = UiFactory::Button(parent, name, Placement::At({0.5f, 1.0f}, position, size), text,
                                   Engine::SpriteLibrary::Get("ui/button"), color, ButtonText);
    parts.button->onClick.AddSceneListener(std::move(onClick));
    return *parts.button;
}

// Makes ROWS * COLUMNS cells in index order, so that a block's index equals both its child order
// under Cells and its place in creator.blocks.
void BuildGrid(Engine::GameObject& canvas, LevelCreator& creator)
{
    auto& grid = UiFactory::Element(canvas, "Grid", Placement::At({0.5f, 1.0f}, {0.0f, -880.0f},
                                                                  {CellPitch * LevelCreator::COLUMNS, CellPitch * LevelCreator::ROWS}));
    UiFactory::Image(grid, "Grid Background", Placement::Stretch(), nullptr, Panel).raycastTarget = false;
    auto& cells = UiFactory::Element(grid, "Cells", Placement::Stretch());
    for (int k = 0; k < LevelCreator::ROWS * LevelCreator::COLUMNS; ++k) {
        // The layout switch places each cell by its child order on the first frame.
        auto& image = UiFactory::Image(cells, "Cell " + std::to_string(k),
                                       Placement::At({0.0f, 1.0f}, {}, {CellSize, CellSize}), nullptr);
        // With the pivot in the top left corner, a cell's position is that of its corner, matching
        // its top left anchor.
        image.Object().GetComponent<Engine::RectTransform>()->pivot = {0.0f, 1.0f};
        image.preserveAspect = true;
        auto& block = image.Object().AddComponent<FormationTool::BlockSystem>();
        block.index = k;
        block.objectRenderer = &image;
        creator.blocks.emplace_back(&block);
    }
    // The same pitch that sized the grid element above. Changing just one of them would make the
    // cells and the panel behind them disagree.
    creator.cellSpacing = CellPitch;
    creator.updateIndicesOnCheck = true;
}

void BuildPalette(Engine::GameObject& canvas, LevelCreator& creator, FormationTool::UiManager& ui)
{
    const std::pair<const char*, SoldierType> palette[] = {
        {"PAWN", SoldierType::Pawn}, {"ARCHER", SoldierType::Arrow}, {"CATAPULT", SoldierType::Catapult}, {"BOSS", SoldierType::Boss}};
    // Four columns at -540, -180, 180 and 540. Buttons 340 wide on a step of 360 leave 20 between
    // them, and the second row repeats the same columns by hand.
    float x = -540.0f;
    for (const auto& [caption, type] : palette) {
        // The type is copied into the callback, as the palette array is gone by the time a click
        // arrives.
        AddButton(canvas, std::string(caption) + " Button", {x, -1640.0f}, {340.0f, 150.0f}, caption,
                  [&ui, type = type] { ui.SelectSoldier(type); });
        x += 360.0f;
    }
    AddButton(canvas, "Erase Button", {-540.0f, -1820.0f}, {340.0f, 150.0f}, "ERASE", [&creator] { creator.EraseAll(); });
    AddButton(canvas, "All Pawns Button", {-180.0f, -1820.0f}, {340.0f, 150.0f}, "ALL PAWNS",
              [&creator] { creator.SetAllUnits(SoldierType::Pawn); });
    AddButton(canvas, "All Archers Button", {180.0f, -1820.0f}, {340.0f, 150.0f}, "ALL ARCHERS",
              [&creator] { creator.SetAllUnits(SoldierType::Arrow); });
    AddButton(canvas, "Save Button", {540.0f, -1820.0f}, {340.0f, 150.0f}, "SAVE", [&creator] { creator.SaveFormation(); });
}

// Binds a button to a flag owned by the caller: a click flips the flag itself, and the colour
// follows it. The flag must live as long as the button.
void BuildToggle(Engine::GameObject& canvas, const std::string& caption, float x, bool& setting)
{
    auto parts = UiFactory::Button(canvas, caption + " Toggle", Placement::At({0.5f, 1.0f}, {x, -2240.0f}, {340.0f, 150.0f}),
                                   caption, Engine::SpriteLibrary::Get("ui/button"), ToggleOn, ButtonText);
    // The image and button pointers are copied because parts ends with this function. The captured
    // setting refers to the caller's flag, not to a local.
    auto refresh = [image = parts.image, button = parts.button, &setting] {
        const Engine::Color color = setting ? ToggleOn : ToggleOff;
        image->SetColor(color);
        // The button's normal colour is changed along with the image, so that the two agree on the
        // current state.
        button->normalColor = color;
    };
    // Run once now because the button was created with the ToggleOn colour, which is wrong for a
    // flag that starts false.
    refresh();
    parts.button->onClick.AddSceneListener([&setting, refresh] {
        setting = !setting;
        refresh();
    });
}

void BuildRandomFill(Engine::GameObject& canvas, LevelCreator& creator)
{
    auto& target = UiFactory::Label(canvas, "Target Weight", Placement::At({0.5f, 1.0f}, {0.0f, -2020.0f}, {400.0f, 120.0f}),
                                    "", Label);
    // Copied into each step button's callback below, so every step rewrites the same label from
    // the creator's current value.
    auto showTarget = [&target, &creator] { target.SetText("Target " + std::to_string(creator.targetWeight)); };
    showTarget();
    const std::pair<const char*, int> steps[] = {{"-10", -10}, {"-1", -1}, {"+1", 1}, {"+10", 10}};
    float x = -600.0f;
    for (const auto& [caption, step] : steps) {
        AddButton(canvas, std::string("Target ") + caption, {x, -2020.0f}, {180.0f, 130.0f}, caption,
                  [&creator, showTarget, step = step] {
                      // The target never falls below 1: from 5, a step of -10 gives max(1, -5) =
                      // 1, and a following +10 gives 11 rather than 5.
                      creator.targetWeight = std::max(1, creator.targetWeight + step);
                      showTarget();
                  });
        // The wide step after -1 leaves room for the label: the buttons land at -600, -400, 400
        // and 600, and the label covers -200 to 200.
        x += step == -1 ? 800.0f : 200.0f;
    }
    BuildToggle(canvas, "PAWNS", -540.0f, creator.includePawn);
    BuildToggle(canvas, "ARCHERS", -180.0f, creator.includeArrow);
    BuildToggle(canvas, "CATAPULTS", 180.0f, creator.includeCatapult);
    BuildToggle(canvas, "BOSS", 540.0f, creator.includeBoss);
    // Raises a flag on the creator instead of calling it, unlike the erase, fill and save buttons.
    AddButton(canvas, "Generate Button", {0.0f, -2440.0f}, {700.0f, 160.0f}, "GENERATE", [&creator] { creator.generateMap = true; });
}

}

void Build(Engine::Scene&)
{
    auto& canvas = UiFactory::Canvas("Formation Tool Canvas", 0);
    UiFactory::Image(canvas, "Background", Placement::Stretch(), nullptr, {0.08f, 0.09f, 0.12f, 1.0f}).raycastTarget = false;

    auto& creator = Engine::GameObject::Create("LevelCreator").AddComponent<LevelCreator>();
    // A failed read is logged by LoadTextAsset and does not stop the scene from being built.
    creator.formationJsonFile = LoadTextAsset("levels/formations.json");

    auto& ui = Engine::GameObject::Create("UiManager").AddComponent<FormationTool::UiManager>();
    // The last number of each entry is the unit's weight. The 1, 2 and 6 are the same as in
    // BuildBossEscort, so change them together.
    ui.materialData = {
        {SoldierType::Pawn, Unit("units/pawn_red"), 1},
        {SoldierType::Arrow, Unit("units/archer_red"), 2},
        {SoldierType::Catapult, Unit("units/catapult_red"), 6},
        // The boss is the tool's own value: ordinary levels do not accept it.
        {SoldierType::Boss, Unit("units/boss"), 10},
    };
    // An empty cell has no sprite, just a flat colour.
    ui.emptyMat = {nullptr, {0.26f, 0.3f, 0.38f, 1.0f}};
    ui.weightText = &UiFactory::Label(canvas, "Weight Text", Placement::At({0.5f, 1.0f}, {0.0f, -150.0f}, {1200.0f, 140.0f}),
                                      "Weight: 0", {90.0f, Engine::Color::White(), true});
    ui.messageText = &UiFactory::Label(canvas, "Message Text", Placement::At({0.5f, 1.0f}, {0.0f, -2680.0f}, {1380.0f, 260.0f}),
                                       "Paint with the left button, erase with the right.", Message);

    BuildGrid(canvas, creator);
    BuildPalette(canvas, creator, ui);
    BuildRandomFill(canvas, creator);
}

}
