/*
 * Builds the world side of the main scene: camera, cast manager, map, field limits, placement line
 * and hero. What other code needs to find is stored in the objects and components references
 * passed in, so this has to run before code that reads them. The prefabs must already be filled,
 * because the hero is instantiated from them.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Hero.h"
#include "game/characters/Unit.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/MapManager.h"
#include "game/managers/OrvexCastManager.h"

namespace Content::MainScene {
namespace {

constexpr float CameraSize = 6.0f;
constexpr float CameraDepth = -10.0f;
// Half sizes measured from the origin: the field is 5.2 wide and 10 high, inside the camera's
// height of 12.
constexpr float FieldHalfWidth = 2.6f;
constexpr float FieldHalfHeight = 5.0f;
constexpr Engine::Vector3 HeroStart{0.0f, -3.75f, 0.0f};

// An empty object that serves purely as a position.
Engine::GameObject& Marker(const char* name, Engine::Vector3 position)
{
    auto& marker = Engine::GameObject::Create(name);
    marker.GetTransform().SetPosition(position);
    return marker;
}

}

void BuildBattlefield(Core::ObjectReferences& objects, Core::ComponentReferences& components,
                      const Core::PrefabReferences& prefabs)
{
    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    // In front of the field, so that a ray through the screen meets the field (z = 0) ahead of it.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, CameraDepth});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = CameraSize;
    objects.mainCamera = &camera;

    Engine::GameObject::Create("OrvexCastManager").AddComponent<Managers::OrvexCastManager>();

    auto& background = Engine::GameObject::Create("Map Background").AddComponent<Engine::SpriteRenderer>();
    background.drawMode = Engine::SpriteRenderer::DrawMode::Tiled;
    // Twice the camera's half height fills the view from top to bottom: 6 * 2 = 12. The width of
    // 2.6 * 4 = 10.4 is double the field's, leaving a margin at the sides.
    background.size = {FieldHalfWidth * 4.0f, CameraSize * 2.0f};
    background.sortingOrder = -100;

    auto& maps = Engine::GameObject::Create("MapManager").AddComponent<Managers::MapManager>();
    maps.mainMapBackground = &background;
    BuildMaps(maps);

    objects.mainMapCanvas = &Engine::GameObject::Create("Main Map Canvas");
    // The two corners give the whole rectangle: (-2.6, 5) and (2.6, -5).
    objects.leftTopLimit = &Marker("Left Top Limit", {-FieldHalfWidth, FieldHalfHeight, 0.0f});
    objects.rightBottomLimit = &Marker("Right Bottom Limit", {FieldHalfWidth, -FieldHalfHeight, 0.0f});

    auto& line = Engine::GameObject::Create("Placement Line");
    auto& lineSprite = line.AddComponent<Engine::SpriteRenderer>();
    lineSprite.SetSprite(Engine::SpriteLibrary::Get("effects/placement_line"));
    // Above the map background at -100.
    lineSprite.sortingOrder = -50;
    // Starts hidden; the reference stored next is how other code can reach it to show it.
    line.SetActive(false);
    objects.placementLine = &line;

    // The prefab is dereferenced unchecked, so heroPrefab must be set by now.
    auto& hero = Engine::Instantiate(*prefabs.heroPrefab, HeroStart);
    objects.hero = &hero;
    // Looked up on the new instance, not the prefab, so these references follow the hero in the
    // scene.
    components.hero = hero.GetComponent<Characters::Hero>();
    components.heroUnit = hero.GetComponent<Characters::Unit>();
    components.heroSpriteRenderer = hero.GetComponentInChildren<Engine::SpriteRenderer>(true);
}

}
