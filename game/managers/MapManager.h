#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "game/core/Enums.h"
#include "game/core/Singleton.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Managers {

// One battlefield: its background and its obstacle areas.
struct MapObstacles {
    Core::Enums::Map mapName = Core::Enums::Map::Tutorial;
    Engine::SpriteRef background;
    std::vector<Engine::Handle<Engine::GameObject>> obstacles;
};

// Chooses the battlefield, one entry of the map list at a time, advancing after won levels and
// wrapping to the first entry.
class MapManager : public Core::Singleton<MapManager> {
public:
    std::vector<MapObstacles> mapObstaclesList;
    Engine::Handle<Engine::SpriteRenderer> mainMapBackground;
    Engine::Handle<Engine::SpriteRenderer> bossMapBackground;
    int CurrentMapIndex = 0;

    // An index past the list's end (or below 0) starts again at entry 0.
    void SetMap(int index);
    void SetupNextMap();
    void LoadMapIndex();

private:
    [[nodiscard]] const MapObstacles* FirstEntryNamed(Core::Enums::Map mapName) const;
    void ActivateMap(const MapObstacles& entry, bool active);
};

}
