/*
 * Keeps the palette, the current selection and the two labels, and answers the questions other
 * code has about a type's weight and look. The first instance to awake registers itself and stays
 * the one returned by Instance. The weights in Rules come from the same palette as those painted,
 * so saved patterns are checked against what the designer used.
 */
#include "game/levelcreator/UiManager.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace FormationTool {

void UiManager::Awake()
{
    // A second panel destroys its own object and returns before it touches the selection or the
    // label.
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
    SelectSoldier(SoldierType::Pawn);
    SetScore(score);
}

void UiManager::OnDestroy()
{
    // A destroyed duplicate must not clear the registration of the panel still in use.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void UiManager::SelectSoldier(SoldierType type)
{
    // A type without a palette row leaves the previous selection in place.
    for (const MaterialData& row : materialData) {
        if (row.soldierType == type) {
            currentSoldierType = row.soldierType;
            currentMat = row.material;
            currentWeight = row.weight;
        }
    }
}

int UiManager::WeightOf(SoldierType type) const
{
    const auto row = std::find_if(materialData.begin(), materialData.end(),
                                  [type](const MaterialData& m) { return m.soldierType == type; });
    return row != materialData.end() ? row->weight : 0;
}

CellLook UiManager::LookOf(SoldierType type) const
{
    if (type == SoldierType::Empty) {
        return emptyMat;
    }
    const auto row = std::find_if(materialData.begin(), materialData.end(),
                                  [type](const MaterialData& m) { return m.soldierType == type; });
    // A type missing from the palette looks like an empty cell.
    return row != materialData.end() ? row->material : emptyMat;
}

Systems::FormationRules UiManager::Rules() const
{
    // Boss has the highest cell value, 4, which becomes the first field of the rules; the weights
    // are then filled in by cell value.
    Systems::FormationRules rules{static_cast<int>(SoldierType::Boss), {}};
    for (SoldierType type : {SoldierType::Pawn, SoldierType::Arrow, SoldierType::Catapult, SoldierType::Boss}) {
        rules.CellWeights[static_cast<std::size_t>(type)] = WeightOf(type);
    }
    return rules;
}

void UiManager::SetScore(int value)
{
    score = value;
    if (Engine::Text* text = weightText.Get()) {
        text->SetText("Weight: " + std::to_string(score));
    }
}

void UiManager::ShowMessage(Engine::LogLevel level, std::string_view message)
{
    // Logged first, so the message is kept even when no label is assigned.
    Engine::Log::Write(level, message);
    if (Engine::Text* text = messageText.Get()) {
        text->SetText(std::string(message));
        text->SetColor(level == Engine::LogLevel::Error ? Engine::Color{1.0f, 0.35f, 0.3f, 1.0f} : Engine::Color::White());
    }
}

}
