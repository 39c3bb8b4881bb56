/*
 * Fills the map manager's list with one entry for each map in a constant table: the map's id, its
 * ground sprite and the objects that form its river. Open maps get an empty obstacle list. For the
 * others BuildRiver creates a water strip, one or two bridges, and invisible elliptical banks that
 * leave only the bridges free to cross. The river objects of all maps are created up front and
 * left inactive, so choosing a map is a matter of waking its entry's objects.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Enums.h"
#include "game/managers/MapManager.h"
#include "game/map/ObstacleArea.h"

#include <array>
#include <string>

namespace Content::MainScene {
namespace {

using MapName = Core::Enums::Map;

// The river runs across the middle of the field, between the two armies.
constexpr float RiverY = 0.6f;
constexpr float RiverHeight = 0.8f;
constexpr float RiverWidth = 12.0f;
constexpr float BridgeWidth = 1.0f;
constexpr float BridgeLength = 1.3f;
constexpr float SingleBridgeX = 0.0f;
constexpr float DoubleBridgeX = 1.3f;
// The banks: ellipses centred beyond the field's edges, so that a unit pushed out of one, radially,
// slides along its rim towards the nearest bridge. Their rims meet the river at the bridges' sides.
constexpr float BankHeight = 3.0f;
// Distance of an outer bank's centre from the middle of the field. It must stay larger than the
// rim positions passed to OuterBank, or the computed width drops to zero or below.
constexpr float BankCentreX = 5.0f;
// Half of BridgeWidth, measured from a bridge's middle to its side. Change the two together, or
// the banks will cover part of the planks or leave open water beside them.
constexpr float BridgeGap = 0.5f;
constexpr float MiddleBankWidth = 1.7f;
constexpr float MiddleBankHeight = 2.4f;

enum class Layout { Open, SingleBridge, DoubleBridge };

// The look that the maps of one region have in common: the ground sprite's name and the tint laid
// over the water sprite.
struct Region {
    const char* ground;
    Engine::Color river;
};

// One row of the map table. The name is used only as a prefix for the names of the river's
// objects, so it has no effect on an open map.
struct MapLook {
    MapName map;
    const char* name;
    Region region;
    Layout layout;
};

constexpr Region Meadow{"ground/grass", {0.25f, 0.55f, 0.9f, 1.0f}};
constexpr Region Desert{"ground/desert", {0.3f, 0.65f, 0.85f, 1.0f}};
constexpr Region Forest{"ground/forest", {0.2f, 0.5f, 0.6f, 1.0f}};
constexpr Region Beach{"ground/beach", {0.2f, 0.75f, 0.8f, 1.0f}};
constexpr Region Volcano{"ground/volcano", {1.0f, 0.35f, 0.1f, 1.0f}};
constexpr Region Jungle{"ground/jungle", {0.35f, 0.55f, 0.35f, 1.0f}};
constexpr Region Wasteland{"ground/dirt", {0.3f, 0.5f, 0.8f, 1.0f}};

// The size must match the rows. A row too many does not compile, but a missing one leaves a zeroed
// entry at the end, with a null ground name, which BuildMaps would still process.
constexpr std::array<MapLook, 17> MapLooks{{
    {MapName::Tutorial, "Tutorial", Meadow, Layout::Open},
    {MapName::Desert, "Desert", Desert, Layout::Open},
    {MapName::DesertSingleBridge, "Desert Single Bridge", Desert, Layout::SingleBridge},
    {MapName::DesertDoubleBridge, "Desert Double Bridge", Desert, Layout::DoubleBridge},
    {MapName::Forest, "Forest", Forest, Layout::Open},
    {MapName::ForestSingleBridge, "Forest Single Bridge", Forest, Layout::SingleBridge},
    {MapName::ForestDoubleBridge, "Forest Double Bridge", Forest, Layout::DoubleBridge},
    {MapName::Beach, "Beach", Beach, Layout::Open},
    {MapName::BeachSingleBridge, "Beach Single Bridge", Beach, Layout::SingleBridge},
    {MapName::BeachDoubleBridge, "Beach Double Bridge", Beach, Layout::DoubleBridge},
    {MapName::Volcano, "Volcano", Volcano, Layout::Open},
    {MapName::VolcanoSingleBridge, "Volcano Single Bridge", Volcano, Layout::SingleBridge},
    {MapName::VolcanoDoubleBridge, "Volcano Double Bridge", Volcano, Layout::DoubleBridge},
    {MapName::Jungle, "Jungle", Jungle, Layout::Open},
    {MapName::JungleSingleBridge, "Jungle Single Bridge", Jungle, Layout::SingleBridge},
    {MapName::JungleDoubleBridge, "Jungle Double Bridge", Jungle, Layout::DoubleBridge},
    {MapName::Endless, "Endless", Wasteland, Layout::Open},
}};

// Makes a flat piece of scenery. Its extent comes from the renderer's size in tiled mode and not
// from the transform's scale, so the sprite repeats over a long river instead of being stretched.
Engine::GameObject& Strip(const std::string& name, const char* sprite, Engine::Vector3 position, Engine::Vector2 size,
                          Engine::Color color, int order)
{
    auto& object = Engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::SpriteLibrary::Get(sprite));
    renderer.drawMode = Engine::SpriteRenderer::DrawMode::Tiled;
    renderer.size = size;
    renderer.SetColor(color);
    renderer.sortingOrder = order;
    return object;
}

// Makes an area that blocks movement and has no renderer: what the player sees is the water strip,
// while the banks only shape the way around it.
Engine::GameObject& Bank(const std::string& name, Engine::Vector3 centre, Engine::Vector2 size)
{
    auto& object = Engine::GameObject::Create(name);
    object.GetTransform().SetPosition(centre);
    auto& area = object.AddComponent<Map::ObstacleArea>();
    area.size = size;
    area.isEllipse = true;
    return object;
}

// An outer bank whose rim meets the river at `innerX`, on the side given by `side` (-1 left, 1 right).
Engine::GameObject& OuterBank(const std::string& name, float innerX, float side)
{
    // Works back from the rim to the width. For the east bank of a single bridge, innerX is 0.5
    // and side is 1: the centre is 5, the width 2 * (5 - 0.5) = 9, and the inner rim 5 - 4.5 =
    // 0.5. The west bank mirrors this with -0.5 and -1.
    const float centreX = side * BankCentreX;
    const float width = 2.0f * (BankCentreX - side * innerX);
    return Bank(name, {centreX, RiverY, 0.0f}, {width, BankHeight});
}

// Expects a map with bridges. Any layout other than SingleBridge takes the double bridge branch,
// so the caller has to leave out open maps.
std::vector<Engine::Handle<Engine::GameObject>> BuildRiver(const MapLook& look)
{
    std::vector<Engine::Handle<Engine::GameObject>> parts;
    const std::string prefix = std::string(look.name) + " ";
    // Order -90 keeps the water below the bridges at -80, and both are below the fighters, which
    // are drawn at 0.
    parts.emplace_back(&Strip(prefix + "River", "ground/water", {0.0f, RiverY, 0.0f}, {RiverWidth, RiverHeight},
                              look.region.river, -90));
    const Engine::Color planks = Engine::Color::White();
    if (look.layout == Layout::SingleBridge) {
        parts.emplace_back(&Strip(prefix + "Bridge", "ground/bridge", {SingleBridgeX, RiverY, 0.0f},
                                  {BridgeWidth, BridgeLength}, planks, -80));
        parts.emplace_back(&OuterBank(prefix + "West Bank", SingleBridgeX - BridgeGap, -1.0f));
        parts.emplace_back(&OuterBank(prefix + "East Bank", SingleBridgeX + BridgeGap, 1.0f));
    } else {
        parts.emplace_back(&Strip(prefix + "West Bridge", "ground/bridge", {-DoubleBridgeX, RiverY, 0.0f},
                                  {BridgeWidth, BridgeLength}, planks, -80));
        parts.emplace_back(&Strip(prefix + "East Bridge", "ground/bridge", {DoubleBridgeX, RiverY, 0.0f},
                                  {BridgeWidth, BridgeLength}, planks, -80));
        parts.emplace_back(&OuterBank(prefix + "West Bank", -DoubleBridgeX - BridgeGap, -1.0f));
        parts.emplace_back(&OuterBank(prefix + "East Bank", DoubleBridgeX + BridgeGap, 1.0f));
        parts.emplace_back(&Bank(prefix + "Middle Bank", {0.0f, RiverY, 0.0f}, {MiddleBankWidth, MiddleBankHeight}));
    }
    // Rivers of different maps share the same place on the field, so none may stay active until
    // its map is chosen.
    for (auto& part : parts) {
        part->SetActive(false);
    }
    return parts;
}

}

void BuildMaps(Managers::MapManager& maps)
{
    for (const MapLook& look : MapLooks) {
        Managers::MapObstacles entry{look.map, Engine::SpriteLibrary::Get(look.region.ground), {}};
        if (look.layout != Layout::Open) {
            entry.obstacles = BuildRiver(look);
        }
        // Entries are appended without clearing the list, so a second call on the same manager
        // would add each map again along with new river objects.
        maps.mapObstaclesList.push_back(std::move(entry));
    }
}

}
