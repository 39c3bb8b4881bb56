/*
 * Holds the displayed copy of one grid cell; index ties the block to its grid position, and Show
 * refreshes the type, weight and picture together.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/levelcreator/MaterialData.h"

namespace FormationTool {

// One cell of the authoring grid on screen.
class BlockSystem : public Engine::Component {
public:
    int index = 0;
    SoldierType currentSoldierType = SoldierType::Empty;
    Engine::Handle<Engine::Image> objectRenderer;
    int currentWeight = 0;

    void Show(SoldierType type, int weight, const CellLook& look);
};

}
