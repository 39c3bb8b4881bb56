#include "bench/AllocationCounter.h"
#include "bench/DrawCallRecorder.h"

#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Long enough for the splash-free main scene to open its menu and for its entrance to settle.
constexpr int SettleFrames = 240;

// The main scene with its menu up and nothing moving, saving into a folder of its own.
class MainMenu {
public:
    MainMenu()
    {
        Engine::Preferences::Install(std::make_shared<Engine::PreferencesStore>(_data.Path()));
        Engine::WorldRenderer::Install(_runtime);
        Engine::UiRenderer::Install(_runtime);
        Content::RegisterScenes(_runtime.Scenes());
    }
    ~MainMenu() { _runtime.Shutdown(); }
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    [[nodiscard]] Engine::Runtime& Runtime() { return _runtime; }

    void Open(const std::function<void()>& frame)
    {
        _runtime.Scenes().LoadScene(1);
        for (int index = 0; index < SettleFrames; ++index) {
            frame();
        }
    }

    // One frame drawn through a recorder, which then holds that frame's drawing.
    std::shared_ptr<Bench::DrawCallRecorder> Record(
        const std::shared_ptr<Engine::RenderDevice>& device, const std::function<void()>& frame)
    {
        auto recorder = std::make_shared<Bench::DrawCallRecorder>(device);
        _runtime.SetService<Engine::RenderDevice>(recorder);
        frame();
        _runtime.SetService<Engine::RenderDevice>(device);
        // The text cache follows the device, so a frame or two fill it again before timing.
        frame();
        frame();
        return recorder;
    }

private:
    TestSupport::TempFolder _data;
    Engine::Runtime _runtime;
};

// The engine's frames, or for the baseline the same drawing replayed from the recorded array.
void TimeFrames(benchmark::State& state, bool baseline, Engine::RenderDevice& device,
    const Bench::DrawCallRecorder& recorder, const std::function<void()>& frame)
{
    const std::uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        if (baseline) {
            device.BeginFrame(Engine::Color::Black());
            recorder.Replay(device);
            device.EndFrame();
        } else {
            frame();
        }
    }
    state.counters["draw_calls"] = static_cast<double>(recorder.CallCount());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::AllocationCounter::Count() - allocationsBefore) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void HeadlessFrames(benchmark::State& state, bool baseline)
{
    MainMenu menu;
    const auto device = std::make_shared<Engine::HeadlessRenderDevice>(Engine::Vector2{1080.0f, 2220.0f});
    Engine::HeadlessPlatform platform(menu.Runtime(), {.width = 1080, .height = 2220, .device = device});
    auto frame = [&platform] { platform.Step(); };
    menu.Open(frame);
    const auto recorder = menu.Record(device, frame);
    TimeFrames(state, baseline, *device, *recorder, frame);
}

void BM_MainMenuFrameHeadless(benchmark::State& state) { HeadlessFrames(state, false); }
void BM_MainMenuFrameHeadlessBaseline(benchmark::State& state) { HeadlessFrames(state, true); }

// The window needs a display (under Xvfb: xvfb-run); without one the benchmark reports an error.
void WindowFrames(benchmark::State& state, bool baseline)
{
    Engine::SdlPlatform window;
    if (!window.Open()) {
        state.SkipWithError(window.ErrorMessage().c_str());
        return;
    }
    const std::shared_ptr<Engine::RenderDevice> device = window.Device();
    {
        MainMenu menu;
        menu.Runtime().SetService<Engine::RenderDevice>(device);
        auto frame = [&menu, &device] {
            menu.Runtime().Step();
            device->EndFrame();
        };
        menu.Open(frame);
        const auto recorder = menu.Record(device, frame);
        TimeFrames(state, baseline, *device, *recorder, frame);
        menu.Runtime().SetService<Engine::RenderDevice>(nullptr);
    }
}

void BM_MainMenuFrameWindow(benchmark::State& state) { WindowFrames(state, false); }
void BM_MainMenuFrameWindowBaseline(benchmark::State& state) { WindowFrames(state, true); }

}

BENCHMARK(BM_MainMenuFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrameHeadlessBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrameWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrameWindowBaseline)->Unit(benchmark::kMicrosecond);
