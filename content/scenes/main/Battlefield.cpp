#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Enums.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/MapManager.h"

#include <array>

namespace Content::MainScene {
namespace {

constexpr float CameraSize = 6.0f;
constexpr float FieldHalfWidth = 2.6f;
constexpr float FieldHalfHeight = 5.0f;
constexpr Engine::Vector3 HeroStart{0.0f, -3.75f, 0.0f};

struct MapLook {
    Core::Enums::Map map;
    const char* ground;
};

// Each region's three layouts share its ground.
constexpr std::array<MapLook, 17> MapLooks{{
    {Core::Enums::Map::Tutorial, "ground/grass"},
    {Core::Enums::Map::Desert, "ground/desert"},
    {Core::Enums::Map::DesertSingleBridge, "ground/desert"},
    {Core::Enums::Map::DesertDoubleBridge, "ground/desert"},
    {Core::Enums::Map::Forest, "ground/forest"},
    {Core::Enums::Map::ForestSingleBridge, "ground/forest"},
    {Core::Enums::Map::ForestDoubleBridge, "ground/forest"},
    {Core::Enums::Map::Beach, "ground/beach"},
    {Core::Enums::Map::BeachSingleBridge, "ground/beach"},
    {Core::Enums::Map::BeachDoubleBridge, "ground/beach"},
    {Core::Enums::Map::Volcano, "ground/volcano"},
    {Core::Enums::Map::VolcanoSingleBridge, "ground/volcano"},
    {Core::Enums::Map::VolcanoDoubleBridge, "ground/volcano"},
    {Core::Enums::Map::Jungle, "ground/jungle"},
    {Core::Enums::Map::JungleSingleBridge, "ground/jungle"},
    {Core::Enums::Map::JungleDoubleBridge, "ground/jungle"},
    {Core::Enums::Map::Endless, "ground/grass"},
}};

Engine::GameObject& Marker(const char* name, Engine::Vector3 position)
{
    auto& marker = Engine::GameObject::Create(name);
    marker.GetTransform().SetPosition(position);
    return marker;
}

}

void BuildBattlefield(Core::ObjectReferences& objects)
{
    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = CameraSize;
    objects.mainCamera = &camera;

    auto& background = Engine::GameObject::Create("Map Background").AddComponent<Engine::SpriteRenderer>();
    background.drawMode = Engine::SpriteRenderer::DrawMode::Tiled;
    background.size = {FieldHalfWidth * 4.0f, CameraSize * 2.0f};
    background.sortingOrder = -100;

    auto& maps = Engine::GameObject::Create("MapManager").AddComponent<Managers::MapManager>();
    maps.mainMapBackground = &background;
    for (const MapLook& look : MapLooks) {
        maps.mapObstaclesList.push_back({look.map, Engine::SpriteLibrary::Get(look.ground), {}});
    }

    objects.mainMapCanvas = &Engine::GameObject::Create("Main Map Canvas");
    objects.leftTopLimit = &Marker("Left Top Limit", {-FieldHalfWidth, FieldHalfHeight, 0.0f});
    objects.rightBottomLimit = &Marker("Right Bottom Limit", {FieldHalfWidth, -FieldHalfHeight, 0.0f});

    auto& line = Engine::GameObject::Create("Placement Line");
    auto& lineSprite = line.AddComponent<Engine::SpriteRenderer>();
    lineSprite.SetSprite(Engine::SpriteLibrary::Get("effects/placement_line"));
    lineSprite.sortingOrder = -50;
    line.SetActive(false);
    objects.placementLine = &line;

    auto& hero = Engine::GameObject::Create("Hero");
    hero.GetTransform().SetPosition(HeroStart);
    hero.AddComponent<Engine::SpriteRenderer>().SetSprite(Engine::SpriteLibrary::Get("units/hero"));
    objects.hero = &hero;
}

}
