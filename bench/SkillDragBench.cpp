#include "bench/AllocationCounter.h"
#include "bench/HeadlessMainScene.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float FrameStep = 1.0f / 120.0f;

// The main scene, headless, in a battle whose grenade button a finger holds down.
class HeldGrenadeButton {
public:
    explicit HeldGrenadeButton(bool aimed)
        : _runtime(Engine::RuntimeOptions{FrameStep, 7})
    {
        using State = Managers::GameManager::GameState;
        Bench::LoadHeadlessMainScene(_runtime, _data.Path());
        Managers::GameManager::Instance()->ChangeGameState(State::Setup);
        Managers::GameManager::Instance()->ChangeGameState(State::Battle);
        // Energy that fills rewrites its label now and then; held still, nothing else changes.
        Managers::EnergyManager::Instance()->SetFillRate(0.0f);
        _runtime.Step();

        const auto& objects = *Core::ObjectReferences::Instance();
        const auto* rect = objects.grenadeButton->GetComponent<Engine::RectTransform>();
        const Engine::Vector2 button = rect->LocalPointToScreenPoint(rect->LocalRect().Center()).value();
        _aims[0] = objects.mainCamera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
        _aims[1] = objects.mainCamera->WorldToScreenPoint({-1.0f, 3.0f, 0.0f});
        Touch([button] { Engine::Input::TouchDown(0, button); });
        // Off the button: the drags that follow aim and draw the preview.
        if (aimed) {
            Frame(true);
            Frame(true);
        }
    }
    ~HeldGrenadeButton()
    {
        Engine::Input::Reset();
        _runtime.Shutdown();
    }
    HeldGrenadeButton(const HeldGrenadeButton&) = delete;
    HeldGrenadeButton& operator=(const HeldGrenadeButton&) = delete;

    // One frame; with a drag the finger moves between two field points, else it stays where it is.
    void Frame(bool drag)
    {
        if (drag) {
            _next ^= 1;
            const Engine::Vector2 to = _aims[_next];
            Touch([to] { Engine::Input::TouchMove(0, to); });
        } else {
            Touch([] {});
        }
    }

private:
    template <class Feed>
    void Touch(Feed feed)
    {
        Engine::Input::BeginFrame();
        feed();
        _runtime.Step();
    }

    TestSupport::TempFolder _data;
    Engine::Runtime _runtime;
    Engine::Vector2 _aims[2];
    int _next = 0;
};

// Battle frames while the grenade's aim and preview follow a moving finger, against the same frames
// with the finger held still (the baseline): the aim and the preview may not allocate.
void BM_GrenadeAimFrame(benchmark::State& state)
{
    const bool drag = state.range(0) != 0;
    HeldGrenadeButton held(drag);
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        held.Frame(drag);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCounter::Count() - allocations) / static_cast<double>(state.iterations());
    // The run measured what it says: the drag drew the preview, the held finger drew none.
    state.counters["preview_shown"] = Core::ObjectReferences::Instance() != nullptr &&
                                              Systems::GrenadeTargetingVisuals::Instance()->explosionRadiusIndicator->ActiveSelf()
                                          ? 1.0
                                          : 0.0;
}

}

BENCHMARK(BM_GrenadeAimFrame)->ArgName("drag")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
