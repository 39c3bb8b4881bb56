/*
 * Measures drawing 5,000 sprites of four textures into a counting device, through the engine's
 * world pass and through a hand-written loop. Both use the same sprites, places and rotations. The
 * engine has to bring interleaved kinds into drawing order, while the baseline starts from an
 * array already grouped by kind. Each draws one frame before timing, so that buffers which grow on
 * first use are not counted as allocations per frame.
 */
#include "bench/AllocationCounter.h"
#include "bench/CountingDevice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/WorldView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int SpriteCount = 5000;
// One atlas per kind of fighter, each kind on its own sorting order, as the battle draws them.
constexpr int Kinds = 4;

// Only a size, with no pixels behind it, since the device that receives the sprites just counts.
class Atlas final : public Engine::Texture {
public:
    [[nodiscard]] int Width() const override { return 1024; }
    [[nodiscard]] int Height() const override { return 1024; }
};

std::array<Engine::SpriteRef, Kinds> MakeSprites()
{
    std::array<Engine::SpriteRef, Kinds> sprites;
    for (int kind = 0; kind < Kinds; ++kind) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "fighter";
        // Each kind needs a texture object of its own: the baseline compares textures by pointer,
        // and sharing one would merge all kinds into a single batch.
        sprite->texture = std::make_shared<Atlas>();
        sprite->region = {0.0f, 0.0f, 64.0f, 64.0f};
        sprites[kind] = sprite;
    }
    return sprites;
}

// Lays the sprites out in 100 rows of 50, centred near the origin. Index 0 is at (-2.5, -4), index
// 125 at (0, -3.84) and index 4999 at (2.4, 3.92).
Engine::Vector3 PlaceOf(int index)
{
    return {static_cast<float>(index % 50) * 0.1f - 2.5f, static_cast<float>(index / 50) * 0.08f - 4.0f, 0.0f};
}

// Batches and sprites are copied as the device holds them after the loop; only the allocations are
// divided by the iterations. The lower bound of 1 avoids a division by zero if no iteration ran.
void Report(benchmark::State& state, std::uint64_t allocations, const Bench::CountingDevice& device)
{
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["batches"] = static_cast<double>(device.batches);
    state.counters["sprites"] = static_cast<double>(device.sprites);
}

void BM_WorldPass5000Sprites(benchmark::State& state)
{
    Engine::Screen::SetSize(1080, 2220);
    Engine::Runtime runtime;
    auto device = std::make_shared<Bench::CountingDevice>();
    runtime.SetService<Engine::RenderDevice>(device);
    Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
    const auto sprites = MakeSprites();
    for (int index = 0; index < SpriteCount; ++index) {
        auto& object = Engine::GameObject::Create("fighter");
        object.GetTransform().SetPosition(PlaceOf(index));
        object.GetTransform().SetRotation(static_cast<float>(index % 360));
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(sprites[index % Kinds]);
        // Neighbouring objects get different orders, so creation order is not drawing order:
        // indices 0, 4, 8 and so on share order 0, 1,250 sprites per kind.
        renderer.sortingOrder = index % Kinds;
    }
    // Built directly and driven by RenderFrame, so the timing holds the render pass without the
    // rest of a runtime step.
    Engine::WorldRenderer pass(runtime);
    pass.RenderFrame();
    const std::uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        pass.RenderFrame();
    }
    Report(state, Bench::AllocationCounter::Count() - allocationsBefore, *device);
}

// The same sprites from a flat array already in drawing order, placed as the sprite renderer places them.
void BM_WorldPass5000SpritesBaseline(benchmark::State& state)
{
    struct Fighter {
        Engine::Vector3 position;
        float rotation;
        // Borrowed from the sprites array, which has to outlive the fighters.
        const Engine::Sprite* sprite;
    };
    Engine::Screen::SetSize(1080, 2220);
    Engine::Runtime runtime;
    auto& camera = Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
    Bench::CountingDevice device;
    const auto sprites = MakeSprites();
    std::vector<Fighter> fighters;
    for (int kind = 0; kind < Kinds; ++kind) {
        // Visits one kind at a time, so the finished array holds each texture as one unbroken run.
        for (int index = kind; index < SpriteCount; index += Kinds) {
            fighters.push_back({PlaceOf(index), static_cast<float>(index % 360), sprites[kind].get()});
        }
    }
    std::vector<Engine::SpriteQuad> quads;
    quads.reserve(fighters.size());
    auto frame = [&] {
        device.BeginFrame(camera.backgroundColor);
        const auto view = Engine::WorldView::Of(camera, device.OutputSize());
        // Keeps the capacity reserved above, so refilling allocates nothing.
        quads.clear();
        for (const Fighter& fighter : fighters) {
            // A change of texture ends the batch. With four runs this draws three times in the
            // loop and once after it. The empty check comes first because back() needs an element.
            if (!quads.empty() && quads.back().sprite->texture != fighter.sprite->texture) {
                device.DrawSprites(quads);
                quads.clear();
            }
            const Engine::Rect& region = fighter.sprite->region;
            const Engine::Vector2 size{region.width / fighter.sprite->pixelsPerUnit,
                region.height / fighter.sprite->pixelsPerUnit};
            // The way from the pivot to the sprite's centre, in world units. A centred pivot gives
            // zero; a pivot of (0, 0) on a sprite 0.64 units wide and high gives (0.32, 0.32).
            const Engine::Vector2 offset{(0.5f - fighter.sprite->pivot.x) * size.x,
                (0.5f - fighter.sprite->pivot.y) * size.y};
            // The offset turns with the sprite, so that the rotation is about the pivot and not
            // about the quad's centre.
            const Engine::Vector3 centre =
                fighter.position + Engine::Vector3(Engine::RotateDegrees(offset, fighter.rotation));
            quads.push_back({fighter.sprite, region, view->CentredRect(centre, size * view->PixelsPerUnit()),
                fighter.rotation, Engine::Color::White()});
        }
        // Draws the last run, which no change of texture follows.
        device.DrawSprites(quads);
    };
    frame();
    const std::uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        frame();
    }
    Report(state, Bench::AllocationCounter::Count() - allocationsBefore, device);
}

}

BENCHMARK(BM_WorldPass5000Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPass5000SpritesBaseline)->Unit(benchmark::kMicrosecond);
