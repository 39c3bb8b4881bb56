#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/levelcreator/MaterialData.h"
#include "game/systems/FormationRules.h"

#include <string_view>
#include <vector>

namespace FormationTool {

// The authoring tool's panel: the palette and its selection, the weight label and the message line.
class UiManager : public Engine::Component {
public:
    [[nodiscard]] static UiManager* Instance() { return _instance.Get(); }

    std::vector<MaterialData> materialData;
    CellLook emptyMat;
    CellLook currentMat;
    int currentWeight = 0;
    SoldierType currentSoldierType = SoldierType::Empty;
    Engine::Handle<Engine::Text> weightText;
    Engine::Handle<Engine::Text> messageText;
    int score = 0;

    // Makes the type's palette row (the last one of the type) the current selection.
    void SelectSoldier(SoldierType type);
    // The weight of the type's first palette row; 0 when there is none.
    [[nodiscard]] int WeightOf(SoldierType type) const;
    [[nodiscard]] CellLook LookOf(SoldierType type) const;
    // The file checks, with each cell's weight taken from the palette.
    [[nodiscard]] Systems::FormationRules Rules() const;

    void SetScore(int value);
    // Logs the message and shows it on the panel.
    void ShowMessage(Engine::LogLevel level, std::string_view message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Handle<UiManager> _instance;
};

}
