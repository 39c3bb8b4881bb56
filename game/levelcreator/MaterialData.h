#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/levelcreator/SoldierType.h"

namespace FormationTool {

// How a cell looks: a picture, or a plain tile of the colour when there is none.
struct CellLook {
    Engine::SpriteRef sprite;
    Engine::Color color = Engine::Color::White();
};

// A palette row of the authoring tool.
struct MaterialData {
    SoldierType soldierType = SoldierType::Empty;
    CellLook material;
    int weight = 0;
};

}
