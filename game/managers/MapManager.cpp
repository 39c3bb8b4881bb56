/*
 * Shows one entry of the map list by switching its obstacles on and setting the background, then
 * saves the index it settled on. SetupNextMap hides the current entry before SetMap shows the
 * next; SetMap by itself hides nothing.
 */
#include "game/managers/MapManager.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/managers/SaveManager.h"

namespace Managers {

void MapManager::SetMap(int index)
{
    if (mapObstaclesList.empty()) {
        Engine::Log::Warning("MapManager has no maps to show.");
        CurrentMapIndex = 0;
        return;
    }
    // Sent past the end, so that the wrap below handles it too: with 3 maps, -1 becomes 3 and then
    // 0.
    if (index < 0) {
        index = static_cast<int>(mapObstaclesList.size());
    }
    // Runs at most once, since the list is not empty here and 0 lies within it.
    while (index >= static_cast<int>(mapObstaclesList.size())) {
        SaveManager::SaveMapIndex(0);
        index = 0;
    }
    ActivateMap(mapObstaclesList[static_cast<std::size_t>(index)], true);
    CurrentMapIndex = index;
    SaveManager::SaveMapIndex(index);
}

void MapManager::SetupNextMap()
{
    // The index is a public field and may lie outside the list; then there is nothing to hide.
    if (CurrentMapIndex >= 0 && CurrentMapIndex < static_cast<int>(mapObstaclesList.size())) {
        ActivateMap(mapObstaclesList[static_cast<std::size_t>(CurrentMapIndex)], false);
    }
    // Hiding first matters with a single map: index 1 wraps to 0 and the same obstacles come back
    // on.
    SetMap(CurrentMapIndex + 1);
}

void MapManager::LoadMapIndex()
{
    CurrentMapIndex = SaveManager::LoadMapIndex();
    SetMap(CurrentMapIndex);
}

const MapObstacles* MapManager::FirstEntryNamed(Core::Enums::Map mapName) const
{
    for (const MapObstacles& entry : mapObstaclesList) {
        if (entry.mapName == mapName) {
            return &entry;
        }
    }
    return nullptr;
}

void MapManager::ActivateMap(const MapObstacles& entry, bool active)
{
    // Entries sharing a map name act on the first such entry.
    const MapObstacles* first = FirstEntryNamed(entry.mapName);
    if (first == nullptr) {
        return;
    }
    if (active) {
        if (Engine::SpriteRenderer* background = mainMapBackground.Get()) {
            background->SetSprite(first->background);
        }
    }
    for (const auto& obstacle : first->obstacles) {
        if (Engine::GameObject* object = obstacle.Get()) {
            object->SetActive(active);
        }
    }
}

}
