/*
 * Times whole frames of a headless battle, and on their own the separation pass, the nearest-enemy
 * search and the clearing of a level. The battle benchmarks load the main scene, spawn two armies,
 * step until the units are listed and then time further steps; phase handlers split a frame into
 * its parts. The separation and search benchmarks use seeded random positions instead, and before
 * timing compare the result with a plain loop, stopping with an error if the two differ. The
 * static helpers reach game objects through the scene's singletons, so they need a living field.
 */
#include "bench/AllocationCounter.h"
#include "bench/CountingDevice.h"
#include "bench/HeadlessMainScene.h"

#include "content/scenes/Scenes.h"
#include "engine/async/ParallelFor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "game/battle/TargetGrid.h"
#include "game/characters/Unit.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/UnitManager.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vector3;

// Seconds of game time: the 240 warm-up frames cover two seconds, and the 360 timed frames of
// BM_BattleFrame the next three.
constexpr float FrameStep = 1.0f / 120.0f;
// The largest real battle: a full 10 x 11 formation against 150 units and the hero.
constexpr int FormationRows = 10;
constexpr int FormationColumns = 11;
constexpr int PlayerArmy = 150;
// The last one is the hero, whom Place counts but does not spawn: 10 * 11 + 150 + 1 = 261.
constexpr int RealBattleUnits = FormationRows * FormationColumns + PlayerArmy + 1;
// Long enough for the fronts to meet and arrows and boulders to fly.
constexpr int WarmUpFrames = 240;

// In Place, RealBattle uses the fixed army sizes whatever count is asked for, RealDensity widens
// the field with the count so that each unit keeps its room, and Packed squeezes the count into
// the real field. The values travel as benchmark arguments and are cast back.
enum class Layout { RealBattle, RealDensity, Packed };

// The game's main scene, headless, drawing into a counting device, with a seeded random source.
class Battlefield {
public:
    Battlefield()
        : _runtime(Engine::RuntimeOptions{FrameStep, 7})
    {
        Bench::LoadHeadlessMainScene(_runtime, _data.Path());
    }
    ~Battlefield() { _runtime.Shutdown(); }
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    [[nodiscard]] Engine::Runtime& Runtime() { return _runtime; }
    // The counting device the scene was loaded with.
    [[nodiscard]] const Bench::CountingDevice& Device()
    {
        // The cast is unchecked, so it holds only while the scene loader registers a
        // CountingDevice as the render device.
        return static_cast<const Bench::CountingDevice&>(*_runtime.GetService<Engine::RenderDevice>());
    }

    // Widens the field by the factor: the camera's view and the limits that units are kept within.
    static void Widen(float factor)
    {
        // Changes the scene's objects in place, so a second call on the same field would multiply
        // again. Scaling the corner positions widens the field about the origin: with a factor of
        // 2, a corner at (-2, 5) moves to (-4, 10).
        auto& objects = *Core::ObjectReferences::Instance();
        objects.mainCamera->orthographicSize *= factor;
        for (auto* limit : {objects.leftTopLimit.Get(), objects.rightBottomLimit.Get()}) {
            limit->GetTransform().SetPosition(limit->GetTransform().Position() * factor);
        }
    }

    static void Spawn(const std::shared_ptr<const Engine::Prefab>& prefab, Vector3 position)
    {
        Engine::Instantiate(*prefab, position, 0.0f, &Core::ObjectReferences::Instance()->mainMapCanvas->GetTransform());
    }

    // Two armies of `count` units in all, the enemy above in formation rows, the player's below.
    void Place(Layout layout, int count)
    {
        const auto& prefabs = *Core::PrefabReferences::Instance();
        // Area grows with the square of a side, so the sides grow with the root of the count: 1000
        // units give sqrt(1000 / 261), about 1.96.
        const float scale = layout == Layout::RealDensity ? std::sqrt(static_cast<float>(count) / RealBattleUnits) : 1.0f;
        if (scale > 1.0f) {
            Widen(scale);
        }
        // One place is kept for the hero: 500 units become 250 enemies, 249 of the player's and
        // the hero.
        const int enemies = layout == Layout::RealBattle ? FormationRows * FormationColumns : count / 2;
        const int players = layout == Layout::RealBattle ? PlayerArmy : count - enemies - 1;
        // Packed spacing shrinks with the root of the count, so the armies cover about the same
        // area at any size: 5000 units stand 0.062 apart, in lround(4.6 / 0.0622) = 74 columns.
        const float spacing = layout == Layout::Packed ? 4.4f / std::sqrt(static_cast<float>(count)) : 0.4f * scale;
        auto place = [&](int number, bool enemy) {
            const int columns = std::max(1, static_cast<int>(std::lround(4.6f * scale / spacing)));
            for (int i = 0; i < number; ++i) {
                // Row 0 is the front and higher rows stand further from the enemy; at scale 1 the
                // fronts start 1.3 apart, at y = 0.5 and y = -0.8. The row alone picks the kind: 0
                // to 3 are pawns, 4 to 6 archers, 7 onwards catapults.
                const int row = i / columns;
                const int column = i % columns;
                // Centres a full row on x = 0: with 74 columns the first stands at -36.5 spacings
                // and the last at 36.5.
                const float x = (static_cast<float>(column) - (columns - 1) / 2.0f) * spacing;
                const float y = enemy ? 0.5f * scale + row * spacing : -0.8f * scale - row * spacing;
                // A formation's mix: mostly pawns, then archers, a few catapults at the back.
                const int kind = row >= 7 ? 2 : row >= 4 ? 1 : 0;
                const auto& prefab = kind == 0 ? (enemy ? prefabs.enemyPawnPrefab : prefabs.pawnPrefab)
                                   : kind == 1 ? (enemy ? prefabs.enemyArcherPrefab : prefabs.archerPrefab)
                                               : (enemy ? prefabs.enemyCatapultPrefab : prefabs.catapultPrefab);
                Spawn(prefab, {x, y, 0.0f});
            }
        };
        place(enemies, true);
        place(players, false);
        // Spawned units appear in the manager's list as frames run, so this steps on until both
        // armies and the hero are there.
        _runtime.StepUntil([&] { return Managers::UnitManager::Instance()->Units().Count() >= static_cast<std::size_t>(enemies + players + 1); }, 60);
    }

    // Health raised so that nobody falls while the frames are timed: the stress series times a steady crowd.
    static void Harden()
    {
        // Reaches only the units listed at the time of the call, so it belongs after Place.
        // BM_BattleFrame leaves the real battle out, where units can fall while being timed.
        for (Characters::Unit* unit : Managers::UnitManager::Instance()->Units()) {
            unit->maxHealth = unit->currentHealth = 1e9f;
        }
    }

    static void StartBattle() { Managers::GameManager::Instance()->ChangeGameState(Managers::GameManager::GameState::Battle); }

private:
    // Declared before the runtime so that it is destroyed after it: the scene was loaded with this
    // folder's path.
    TestSupport::TempFolder _data;
    Engine::Runtime _runtime;
};

// Splits each frame at the phases: the updates (the battle step with its projectiles), the late updates
// (the separation pass with the bars), the end of the frame (the destroyed objects' removal) and the drawing.
class FrameSplit {
public:
    // The handlers capture this, hence the deleted copies, and stay registered until the
    // destructor removes them. A split must therefore be destroyed before its runtime.
    explicit FrameSplit(Engine::Runtime& runtime) : _runtime(runtime)
    {
        // One mark per handler, overwritten in each frame. What runs before the Input mark, or
        // between the Update and Routines marks, belongs to none of the four parts, so their sum
        // can fall short of the whole frame.
        _handlers = {runtime.AddPhaseHandler(Engine::FramePhase::Input, [this] { _marks[0] = Clock::now(); }),
                     runtime.AddPhaseHandler(Engine::FramePhase::Update, [this] { _marks[1] = Clock::now(); }),
                     runtime.AddPhaseHandler(Engine::FramePhase::Routines, [this] { _marks[2] = Clock::now(); }),
                     runtime.AddPhaseHandler(Engine::FramePhase::LateUpdate, [this] { _marks[3] = Clock::now(); }),
                     runtime.AddPhaseHandler(Engine::FramePhase::AfterDestroy, [this] { _marks[4] = Clock::now(); })};
    }
    ~FrameSplit()
    {
        for (int handler : _handlers) {
            _runtime.RemovePhaseHandler(handler);
        }
    }
    FrameSplit(const FrameSplit&) = delete;
    FrameSplit& operator=(const FrameSplit&) = delete;

    void Step()
    {
        _runtime.Step();
        const auto end = Clock::now();
        _battle += Seconds(_marks[0], _marks[1]);
        _separation += Seconds(_marks[2], _marks[3]);
        _destroy += Seconds(_marks[3], _marks[4]);
        // Drawing has no mark of its own: it is taken as everything from the AfterDestroy mark
        // until the runtime's Step returns.
        _render += Seconds(_marks[4], end);
        ++_frames;
    }

    void Report(benchmark::State& state) const
    {
        // At least one frame is assumed, so a report without steps gives zeros instead of dividing
        // by zero. The counters are assigned, not added to, so a later report to the same state
        // replaces them.
        const double frames = std::max(1, _frames);
        state.counters["battle_us"] = _battle / frames * 1e6;
        state.counters["separation_us"] = _separation / frames * 1e6;
        state.counters["destroy_us"] = _destroy / frames * 1e6;
        state.counters["render_us"] = _render / frames * 1e6;
    }

private:
    static double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

    Engine::Runtime& _runtime;
    std::vector<int> _handlers;
    Clock::time_point _marks[5];
    double _battle = 0.0;
    double _separation = 0.0;
    double _destroy = 0.0;
    double _render = 0.0;
    int _frames = 0;
};

// Whole frames of a running battle, split into its parts. Arg 0: layout; 1: units; 2: workers.
void BM_BattleFrame(benchmark::State& state)
{
    const auto layout = static_cast<Layout>(state.range(0));
    // Set before the field is built, so that the warm-up runs with the same number of workers as
    // the timed frames.
    Engine::SetParallelWorkers(static_cast<int>(state.range(2)));
    Battlefield field;
    field.Place(layout, static_cast<int>(state.range(1)));
    if (layout != Layout::RealBattle) {
        Battlefield::Harden();
    }
    Battlefield::StartBattle();
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        field.Runtime().Step();
    }
    // Made after the warm-up, so that its sums hold timed frames only, and before the allocation
    // count is read, so that adding its handlers is not counted.
    FrameSplit split(field.Runtime());
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        split.Step();
    }
    split.Report(state);
    // Sprites, batches and units are a snapshot after the last frame, not averages.
    state.counters["sprites"] = static_cast<double>(field.Device().sprites);
    state.counters["batches"] = static_cast<double>(field.Device().batches);
    state.counters["units"] = static_cast<double>(Managers::UnitManager::Instance()->Units().Count());
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCounter::Count() - allocations) / static_cast<double>(state.iterations());
}

// Frames of two armies marching at each other before they meet: nothing is created, so nothing may allocate.
void BM_MarchFrame(benchmark::State& state)
{
    Battlefield field;
    const auto& prefabs = *Core::PrefabReferences::Instance();
    // Two blocks of 12 columns and 10 rows, the rows 0.4 * 0.3 = 0.12 apart. The player's foremost
    // row stands at -4.0 + 9 * 0.12 = -2.92 and the enemy's at 2.92, which leaves 5.84 between
    // them.
    for (int i = 0; i < 120; ++i) {
        const float x = -2.2f + 0.4f * static_cast<float>(i % 12);
        Battlefield::Spawn(prefabs.pawnPrefab, {x, -4.0f + 0.4f * static_cast<float>(i / 12) * 0.3f, 0.0f});
        Battlefield::Spawn(prefabs.enemyPawnPrefab, {x, 4.0f - 0.4f * static_cast<float>(i / 12) * 0.3f, 0.0f});
    }
    field.Runtime().StepUntil([] { return Managers::UnitManager::Instance()->Units().Count() > 240; }, 60);
    for (Characters::Unit* unit : Managers::UnitManager::Instance()->Units()) {
        // Slowed so that the armies stay apart through the 30 untimed and 240 timed frames; a
        // higher speed or iteration count has to keep that true.
        unit->speed = 0.05f;
    }
    Battlefield::StartBattle();
    // Untimed frames, so that what the start of the battle allocates once stays out of the
    // average.
    for (int frame = 0; frame < 30; ++frame) {
        field.Runtime().Step();
    }
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        field.Runtime().Step();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCounter::Count() - allocations) / static_cast<double>(state.iterations());
}

// Random positions for the pass and the searches, at the real battle's density or packed into its field.
std::vector<Vector3> Positions(Layout layout, int count, std::uint32_t seed)
{
    // Keeps the density of 261 units on a field of 4.6 by 9.6, with both sides growing by the root
    // of the count. The same seed gives the same positions on each call, so variants of a
    // benchmark can be compared.
    const float scale = layout == Layout::Packed ? 1.0f : std::sqrt(static_cast<float>(count) / RealBattleUnits);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-2.3f * scale, 2.3f * scale);
    std::uniform_real_distribution<float> y(-4.8f * scale, 4.8f * scale);
    std::vector<Vector3> positions(static_cast<std::size_t>(count));
    for (auto& p : positions) {
        p = {x(random), y(random), 0.0f};
    }
    return positions;
}

// The separation rule over every pair, for comparison.
std::vector<Vector3> SeparateByPairs(const std::vector<Vector3>& positions, float radius)
{
    // Results go to a second array, so each unit is pushed according to the positions before the
    // pass, whatever the loop order. The cost is quadratic: 5000 units take nearly 25 million
    // distances.
    std::vector<Vector3> next(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector3 push;
        for (std::size_t j = 0; j < positions.size(); ++j) {
            if (i == j) {
                continue;
            }
            const Vector3 d = positions[i] - positions[j];
            const float distance = d.Magnitude();
            // Coinciding units get no push from each other, since a zero distance has no direction
            // and would divide by zero. Each overlapping neighbour adds a push of fixed length
            // 0.001 however deep the overlap, so neighbours on exactly opposite sides cancel out.
            if (distance < 2.0f * radius - Managers::OrvexCastManager::OverlapThreshold && distance > 0.0f) {
                push += d / distance * 0.001f;
            }
        }
        next[i] = positions[i] + push;
    }
    return next;
}

// The registry's pass over units standing still, or for the baseline the rule over every pair.
// Arg 0: layout; 1: units; 2: workers (0 = the pair baseline).
void BM_Separation(benchmark::State& state)
{
    const auto layout = static_cast<Layout>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const bool baseline = state.range(2) == 0;
    // The baseline's 0 is raised to one worker because the registry's pass runs in that case too,
    // for the comparison below.
    Engine::SetParallelWorkers(std::max<int>(1, static_cast<int>(state.range(2))));
    // A scene of nothing but the registry and the circles.
    TestSupport::TempFolder data;
    Engine::Runtime runtime(Engine::RuntimeOptions{FrameStep, 7});
    // Installed before the scenes load, so that they find preferences kept in the temporary
    // folder.
    Engine::Preferences::Install(std::make_shared<Engine::PreferencesStore>(data.Path()));
    Content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(0);
    runtime.Step();
    auto& registry = Engine::GameObject::Create("Registry").AddComponent<Managers::OrvexCastManager>();
    const std::vector<Vector3> positions = Positions(layout, count, 11);
    std::vector<Engine::Transform*> transforms;
    for (const Vector3& p : positions) {
        auto& object = Engine::GameObject::Create("Circle");
        object.GetTransform().SetPosition(p);
        registry.RegisterUnit(object.GetTransform(), Characters::Unit::DefaultUnitRadius, false);
        transforms.push_back(&object.GetTransform());
    }
    auto reset = [&] {
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            transforms[i]->SetPosition(positions[i]);
        }
    };
    reset();
    registry.RunPass();
    const std::vector<Vector3> reference = SeparateByPairs(positions, Characters::Unit::DefaultUnitRadius);
    float worst = 0.0f;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        worst = std::max(worst, (transforms[i]->Position() - reference[i]).Magnitude());
    }
    // A neighbour missed or counted twice would shift a unit by 0.001, a thousand times this
    // tolerance, which is there for rounding.
    if (worst > 1e-6f) {
        state.SkipWithError("the pass and the rule over every pair disagree");
        return;
    }
    for (auto _ : state) {
        if (baseline) {
            benchmark::DoNotOptimize(SeparateByPairs(positions, Characters::Unit::DefaultUnitRadius));
        } else {
            registry.RunPass();
        }
    }
    state.counters["max_difference"] = worst;
    runtime.Shutdown();
}

// Each unit of one side finds the nearest of the other: the grid, or for the baseline a scan of the list.
// Arg 0: layout; 1: units; 2: 1 for the grid, 0 for the scan.
void BM_NearestEnemy(benchmark::State& state)
{
    const auto layout = static_cast<Layout>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const bool baseline = state.range(2) == 0;
    // Both sides come from one random set, so they stand mixed over the field instead of facing
    // each other. The first half seeks and the second half is searched: 500 units make 250 of
    // each.
    const std::vector<Vector3> all = Positions(layout, count, 5);
    const std::vector<Vector3> seekers(all.begin(), all.begin() + count / 2);
    const std::vector<Vector3> enemies(all.begin() + count / 2, all.end());
    Battle::TargetGrid grid;
    grid.Reset(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        grid.Set(i, enemies[i]);
    }
    grid.Build();
    // Squared distances order the enemies as true ones do and save the root. The strict comparison
    // keeps the lowest index on a tie, and since indices are compared below, the grid has to
    // settle ties the same way.
    auto scan = [&enemies](Vector3 from) {
        std::size_t best = 0;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const float distance = (enemies[i] - from).SqrMagnitude();
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    };
    for (const Vector3& from : seekers) {
        if (grid.Nearest(from) != scan(from)) {
            state.SkipWithError("the grid and the scan chose different units");
            return;
        }
    }
    for (auto _ : state) {
        for (const Vector3& from : seekers) {
            benchmark::DoNotOptimize(baseline ? scan(from) : grid.Nearest(from));
        }
    }
}

// Clearing a level: every unit's object destroyed in one frame, nobody dying. The memory of the destroyed
// objects is released over the frames after it; the slowest of those is reported too. Arg 0: units; 1: workers.
void BM_ClearLevel(benchmark::State& state)
{
    constexpr int FramesAfter = 30;
    Engine::SetParallelWorkers(static_cast<int>(state.range(1)));
    std::vector<double> parts(5);
    for (auto _ : state) {
        // Clearing uses the field up, so each iteration builds a new one with the clock stopped.
        // The battle is never started.
        state.PauseTiming();
        auto field = std::make_unique<Battlefield>();
        field->Place(Layout::Packed, static_cast<int>(state.range(0)));
        // Collected first, so that nothing is destroyed while the manager's list is being walked.
        // With the hero left out, 5000 units give 4999 objects.
        std::vector<Engine::GameObject*> objects;
        for (Characters::Unit* unit : Managers::UnitManager::Instance()->Units()) {
            if (!unit->isHero) {
                objects.push_back(&unit->Object());
            }
        }
        auto split = std::make_unique<FrameSplit>(field->Runtime());
        state.ResumeTiming();
        for (Engine::GameObject* object : objects) {
            Engine::Destroy(object);
        }
        split->Step();
        state.PauseTiming();
        split->Report(state);
        // The split is new in each iteration, so its report covers this single frame. The sums are
        // divided by the runs after the loop, and those means replace the last report.
        parts[0] += state.counters["battle_us"];
        parts[1] += state.counters["separation_us"];
        parts[2] += state.counters["destroy_us"];
        parts[3] += state.counters["render_us"];
        double slowest = 0.0;
        for (int frame = 0; frame < FramesAfter; ++frame) {
            const auto start = Clock::now();
            field->Runtime().Step();
            slowest = std::max(slowest, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        parts[4] += slowest;
        // The split's destructor removes its handlers from the runtime, so it has to go before the
        // field that owns the runtime.
        split.reset();
        field.reset();
        // The clock must be running when an iteration ends, since the next PauseTiming stops it
        // again.
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["battle_us"] = parts[0] / runs;
    state.counters["separation_us"] = parts[1] / runs;
    state.counters["destroy_us"] = parts[2] / runs;
    state.counters["render_us"] = parts[3] / runs;
    state.counters["slowest_after_us"] = parts[4] / runs;
}

constexpr auto RealBattle = static_cast<int>(Layout::RealBattle);
constexpr auto RealDensity = static_cast<int>(Layout::RealDensity);
constexpr auto Packed = static_cast<int>(Layout::Packed);

// Adds eight pairs of layout and count for each variant, so {1, 8} gives 16 runs and {0, 1, 8}
// gives 24. The variant is the third argument, whose meaning each benchmark sets itself.
void StressArguments(benchmark::internal::Benchmark* benchmark, const std::vector<int>& variants)
{
    for (int layout : {RealDensity, Packed}) {
        for (int count : {500, 1000, 2000, 5000}) {
            for (int variant : variants) {
                benchmark->Args({layout, count, variant});
            }
        }
    }
}

}

// The iteration count is fixed because a battle changes as it goes on: with a count chosen by the
// library, runs would time different stretches of it.
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"layout", "units", "workers"})
    ->Args({RealBattle, RealBattleUnits, 1})
    ->Args({RealBattle, RealBattleUnits, 8})
    ->Apply([](auto* b) { StressArguments(b, {1, 8}); })
    ->Iterations(360)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarchFrame)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Separation)
    ->ArgNames({"layout", "units", "workers"})
    ->Args({RealBattle, RealBattleUnits, 0})
    ->Args({RealBattle, RealBattleUnits, 1})
    ->Apply([](auto* b) { StressArguments(b, {0, 1, 8}); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestEnemy)
    ->ArgNames({"layout", "units", "grid"})
    ->Apply([](auto* b) { StressArguments(b, {0, 1}); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearLevel)->ArgNames({"units", "workers"})->Args({5000, 8})->Iterations(3)->Unit(benchmark::kMillisecond);
