/*
 * Steps small scenes through the engine and checks what arrives at a headless device: draw order,
 * placement in pixels, tiles, line segments, particles and batches. The fixture registers the
 * device, installs the WorldRenderer and creates a camera; a test then adds renderers, calls Step
 * and reads the draws recorded for that frame. World positions map to pixels around the screen
 * centre (540, 1110) at 222 pixels per unit, with y pointing up in the world and down on the
 * screen. Sprites carry names, which is how the draws are recognised.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::HeadlessRenderDevice;
using Engine::Rect;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Engine::Vector3;

// 1080 x 2220 output, camera at the origin showing 10 world units of height: 222 pixels per unit.
constexpr float PixelsPerUnit = 222.0f;

// At 256 pixels per unit the default 256 x 256 sprite is one world unit square, or 222 pixels on
// the screen. The pivot is a fraction of the size measured from the bottom left, so {0.5, 0} is
// the middle of the lower edge. The texture is left unset.
Engine::SpriteRef MakeSprite(std::string name, float width = 256, float height = 256, Vector2 pivot = {0.5f, 0.5f})
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = std::move(name);
    sprite->region = {0, 0, width, height};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = 256;
    return sprite;
}

// The tolerance of a hundredth of a pixel absorbs float rounding, yet still tells half-pixel
// positions apart.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& context)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << context;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << context;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << context;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << context;
}

class WorldRendererTest : public ::testing::Test {
protected:
    WorldRendererTest()
    {
        runtime.SetService<Engine::RenderDevice>(device);
        Engine::WorldRenderer::Install(runtime);
        auto& cameraObject = GameObject::Create("Main Camera");
        // From z -10 a larger z is farther away, which the ordering tests rely on.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // Differs from black, the clear colour used when no camera is enabled, so a test can tell
        // the two apart.
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    }

    // The name goes to both the object and its sprite, so DrawnNames can report which object was
    // drawn. The returned reference is good only until that object is destroyed.
    SpriteRenderer& AddSprite(const std::string& name, int sortingOrder = 0, Vector3 position = {})
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(MakeSprite(name));
        renderer.sortingOrder = sortingOrder;
        return renderer;
    }

    std::vector<std::string> DrawnNames() const
    {
        std::vector<std::string> names;
        for (const auto& draw : device->Sprites()) {
            names.push_back(draw.spriteName);
        }
        return names;
    }

    // Declared ahead of the runtime, so the screen size is set before the runtime exists and
    // restored only after it is gone.
    RenderTests::ScreenSizeScope screen{1080, 2220};
    Engine::Runtime runtime;
    // The fixture shares ownership of the device, so its records can still be read after the
    // service is set to null.
    std::shared_ptr<HeadlessRenderDevice> device = std::make_shared<HeadlessRenderDevice>();
    Engine::Camera* camera = nullptr;
};

// Sorting order decides first, then distance, then age. "top layer" is the farthest of all at z 50
// but is drawn last because its order is 3, while "front" and "front, newer" tie on order and
// distance and fall back to creation order. The hidden sprites have order -2, so one drawn by
// mistake would show up at the head of the list.
TEST_F(WorldRendererTest, DrawsBySortingOrderThenFarthestThenOldestAndSkipsHidden)
{
    AddSprite("front", 0, {0, 0, 0});
    AddSprite("back layer", -1, {0, 0, 0});
    AddSprite("farther", 0, {0, 0, 5});
    AddSprite("front, newer", 0, {0, 0, 0});
    AddSprite("disabled", -2).SetEnabled(false);
    AddSprite("inactive", -2).Object().SetActive(false);
    AddSprite("no sprite", -2).SetSprite(nullptr);
    AddSprite("transparent", -2).SetColor(Color::White().WithAlpha(0));
    AddSprite("top layer", 3, {0, 0, 50});

    runtime.Step();

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back layer", "farther", "front", "front, newer", "top layer"}));
    EXPECT_EQ(device->FramesBegun(), 1);
    EXPECT_EQ(device->LastClearColor(), camera->backgroundColor);
}

// The renderers are created in the reverse of the expected order, so a result that merely followed
// creation would fail. The order is asked for directly, without stepping a frame, and lists the
// line although it has no positions.
TEST_F(WorldRendererTest, OrdersSpritesLinesAndParticlesTogether)
{
    auto& lineObject = GameObject::Create("line");
    auto& line = lineObject.AddComponent<Engine::LineRenderer>();
    line.sortingOrder = 1;
    auto& sprite = AddSprite("sprite", 0);
    auto& particlesObject = GameObject::Create("particles");
    auto& particles = particlesObject.AddComponent<Engine::ParticleSystem>();
    particles.sortingOrder = -5;

    const auto order = Engine::WorldRenderer::DrawOrder();

    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &particles);
    EXPECT_EQ(order[1], &sprite);
    EXPECT_EQ(order[2], &line);
}

TEST_F(WorldRendererTest, WithoutCameraOrDeviceNothingIsDrawn)
{
    AddSprite("unit");
    // With no enabled camera the frame is still begun and cleared, to black, but the sprite is
    // left out.
    camera->SetEnabled(false);
    runtime.Step();
    EXPECT_EQ(device->FramesBegun(), 1);
    EXPECT_EQ(device->LastClearColor(), Color::Black());
    EXPECT_TRUE(device->Sprites().empty());

    camera->SetEnabled(true);
    runtime.SetService<Engine::RenderDevice>(nullptr);
    runtime.Step();
    // The count stays at 1 because a step without a device begins no frame.
    EXPECT_EQ(device->FramesBegun(), 1);
    EXPECT_EQ(device->SpriteDrawCount(), 0);
}

// The expected rectangle is the sprite's box before turning, given by its top left corner in
// pixels; the rotation is handed to the device separately. For a position of (1, 2) the centre is
// 540 + 222 = 762 across and 1110 - 444 = 666 down, and taking off half of 222 x 111 gives (651,
// 610.5).
struct PlacementCase {
    const char* name;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 pivot;
    bool flipX;
    Rect expected;
    bool expectedFlipX;
};

// A 256 x 128 sprite at 256 pixels per unit is 1 x 0.5 world units, 222 x 111 pixels.
const PlacementCase PlacementCases[] = {
    {"centred at (1, 2)", {1, 2, 0}, 0, {1, 1, 1}, {0.5f, 0.5f}, false, {651, 610.5f, 222, 111}, false},
    {"double size", {0, 0, 0}, 0, {2, 2, 1}, {0.5f, 0.5f}, false, {318, 999, 444, 222}, false},
    // Turning a quarter about a bottom-centre pivot swings the centre to the left of the position.
    {"turned about its foot", {0, 0, 0}, 90, {1, 1, 1}, {0.5f, 0.0f}, false, {373.5f, 1054.5f, 222, 111}, false},
    {"flipped about a left pivot", {0, 0, 0}, 0, {1, 1, 1}, {0.0f, 0.5f}, true, {318, 1054.5f, 222, 111}, true},
    {"negative scale mirrors", {0, 0, 0}, 0, {-1, 1, 1}, {0.0f, 0.5f}, false, {318, 1054.5f, 222, 111}, true},
};

// In the quarter turn about the foot, the centre lies 0.25 units above the position and swings to
// 0.25 units left of it: 540 - 55.5 - 111 = 373.5. With a left pivot the sprite would run from 540
// to 762; mirroring about the pivot makes it run from 318 to 540. A negative x scale gives that
// same box, with a positive width and flipX set.
TEST_F(WorldRendererTest, PlacesSpritesByPivotRotationScaleAndFlip)
{
    for (const auto& c : PlacementCases) {
        auto& object = GameObject::Create(c.name);
        object.GetTransform().SetPosition(c.position);
        object.GetTransform().SetRotation(c.rotation);
        object.GetTransform().SetLocalScale(c.scale);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(MakeSprite(c.name, 256, 128, c.pivot));
        renderer.flipX = c.flipX;

        runtime.Step();

        ASSERT_EQ(device->Sprites().size(), 1u) << c.name;
        const auto& draw = device->Sprites().front();
        ExpectRect(draw.destination, c.expected, c.name);
        EXPECT_FLOAT_EQ(draw.rotationDegrees, c.rotation) << c.name;
        EXPECT_EQ(draw.flipX, c.expectedFlipX) << c.name;
        // The next case expects exactly one sprite, so this one must be gone before it begins.
        Engine::Destroy(&object);
        runtime.Step();
    }
}

TEST_F(WorldRendererTest, TiledSpriteCoversItsAreaOnWholePixelsAndCutsTheLastTile)
{
    auto& renderer = AddSprite("ground");
    renderer.drawMode = SpriteRenderer::DrawMode::Tiled;
    // In world units: 2.5 tiles of one unit each, so the third tile is cut to half its width.
    renderer.size = {2.5f, 1.0f};

    runtime.Step();

    // The area runs from 262.5 to 817.5 pixels; its edges are rounded, and neighbours meet without a gap.
    const auto& tiles = device->Sprites();
    ASSERT_EQ(tiles.size(), 3u);
    // The tile edges at 262.5, 484.5, 706.5 and 817.5 round to 263, 485, 707 and 818. Rounding
    // edges rather than widths gives 222 for the first tile and 818 - 707 = 111 for the cut one.
    ExpectRect(tiles[0].destination, {263, 999, 222, 222}, "first");
    ExpectRect(tiles[2].destination, {707, 999, 111, 222}, "cut");
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
        // Exact comparison is right here, since neighbours share an edge that lies on a whole
        // pixel.
        EXPECT_EQ(tiles[i].destination.x + tiles[i].destination.width, tiles[i + 1].destination.x) << i;
    }
    EXPECT_FLOAT_EQ(renderer.WorldSize().x, 2.5f);
}

TEST_F(WorldRendererTest, LineSegmentsTakeTheWidthAndColourHalfwayAlong)
{
    auto& object = GameObject::Create("trajectory");
    auto& line = object.AddComponent<Engine::LineRenderer>();
    // Two segments of equal length, so their midpoints lie at 0.25 and 0.75 of the whole line.
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line.startWidth = 0.1f;
    line.endWidth = 0.3f;
    line.startColor = Color::White();
    line.endColor = Color::Black().WithAlpha(0.0f);

    runtime.Step();

    ASSERT_EQ(device->Lines().size(), 2u);
    const auto& first = device->Lines()[0];
    const auto& second = device->Lines()[1];
    EXPECT_EQ(first.from, (Vector2{540, 1110}));
    EXPECT_EQ(first.to, (Vector2{762, 1110}));
    EXPECT_EQ(second.to, (Vector2{762, 888}));
    // Width at a quarter of the way is 0.1 + 0.2 * 0.25 = 0.15, and at three quarters 0.25. Red
    // likewise falls from 1 to 0.75 at the first midpoint, and alpha from 1 to 0.25 at the second.
    EXPECT_NEAR(first.width, 0.15f * PixelsPerUnit, 0.01f);
    EXPECT_NEAR(second.width, 0.25f * PixelsPerUnit, 0.01f);
    EXPECT_NEAR(first.color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(second.color.a, 0.25f, 1e-5f);
}

TEST_F(WorldRendererTest, ParticlesDrawAsSquaresOrTheirSprite)
{
    auto& object = GameObject::Create("sparks");
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    // Keeps the system from emitting by itself, so the three particles from Emit are the only
    // ones. With no speed they stay at the origin, where half a unit makes a square of 111 pixels.
    particles.playOnStart = false;
    particles.startSize = 0.5f;
    particles.startSpeed = 0.0f;
    particles.Emit(3);

    runtime.Step();
    ASSERT_EQ(device->Rects().size(), 3u);
    ExpectRect(device->Rects()[0].destination, {540 - 55.5f, 1110 - 55.5f, 111, 111}, "square");

    // Set while the particles are alive: the same three switch from squares to sprites in the next
    // frame.
    particles.sprite = MakeSprite("dot");
    runtime.Step();
    EXPECT_TRUE(device->Rects().empty());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"dot", "dot", "dot"}));
}

// Has a size but no pixels. The batching test needs only two distinct textures that several
// sprites can share.
class TestTexture final : public Engine::Texture {
public:
    [[nodiscard]] int Width() const override { return 256; }
    [[nodiscard]] int Height() const override { return 256; }
};

// Sprites join a batch only when they are neighbours in draw order. a1 and a2 share a texture but
// b1 lies between them, so they stay apart. a3 is created last, yet its order 0 puts it right
// after a2, and a4 follows with order 1, so a batch may span sorting orders: a2, a3 and a4 form
// the batch of three.
TEST_F(WorldRendererTest, JoinsNeighboursOfOneTextureWithoutChangingTheDrawnOrder)
{
    const auto atlasA = std::make_shared<TestTexture>();
    const auto atlasB = std::make_shared<TestTexture>();
    auto add = [this](const std::string& name, const std::shared_ptr<TestTexture>& texture, int order) {
        // Copied into a sprite of its own so that the texture can be set before it is handed over.
        auto sprite = std::make_shared<Engine::Sprite>(*MakeSprite(name));
        sprite->texture = texture;
        AddSprite(name, order).SetSprite(sprite);
    };
    add("a1", atlasA, 0);
    add("b1", atlasB, 0);
    add("a2", atlasA, 0);
    add("a4", atlasA, 1);
    add("b2", atlasB, 2);
    add("b3", atlasB, 3);
    add("a3", atlasA, 0);
    auto& line = GameObject::Create("line").AddComponent<Engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    line.sortingOrder = 2;

    runtime.Step();

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a1", "b1", "a2", "a3", "a4", "b2", "b3"}));
    // The line between b2 and b3 ends b2's batch though both share a texture.
    EXPECT_EQ(device->Batches(), (std::vector<std::size_t>{1, 1, 3, 1, 1}));
    EXPECT_EQ(device->Lines().size(), 1u);
    // Five batches of sprites; the line breaks a batch but is not counted as one.
    EXPECT_EQ(device->BatchCount(), 5);
}

// The cases build on each other: each change applies to the scene the previous one left, so their
// order matters. The reference to the second sprite must not be used after the case that destroys
// its object.
TEST_F(WorldRendererTest, FollowsRenderersAsTheyAreEnabledDisabledAndDestroyedKeepingCreationOrder)
{
    auto& first = AddSprite("first");
    auto& second = AddSprite("second");
    auto& third = AddSprite("third");
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"all live", [] {}, {"first", "second", "third"}},
        {"first disabled", [&] { first.SetEnabled(false); }, {"second", "third"}},
        {"first enabled again, in its place", [&] { first.SetEnabled(true); }, {"first", "second", "third"}},
        {"off and on within a frame",
            [&] {
                // Both changes fall between two frames, so the sprite must come out neither
                // missing, nor doubled, nor moved to the end.
                second.SetEnabled(false);
                second.SetEnabled(true);
            },
            {"first", "second", "third"}},
        {"second destroyed", [&] { Engine::Destroy(&second.Object()); }, {"first", "third"}},
        {"third's object inactive", [&] { third.Object().SetActive(false); }, {"first"}},
        {"third's object active again", [&] { third.Object().SetActive(true); }, {"first", "third"}},
        {"a newer one", [&] { AddSprite("fourth"); }, {"first", "third", "fourth"}},
    };
    for (const Case& c : cases) {
        c.change();
        runtime.Step();
        EXPECT_EQ(DrawnNames(), c.drawn) << c.name;
    }
}

}
