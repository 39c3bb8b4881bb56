/*
 * Copies a cell's type and weight into the block and, when its image handle resolves, applies the
 * look.
 */
#include "game/levelcreator/BlockSystem.h"

namespace FormationTool {

void BlockSystem::Show(SoldierType type, int weight, const CellLook& look)
{
    currentWeight = weight;
    currentSoldierType = type;
    if (Engine::Image* image = objectRenderer.Get()) {
        image->SetSprite(look.sprite);
        image->SetColor(look.color);
    }
}

}
