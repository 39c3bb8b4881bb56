/*
 * Pays out a gain of gold as a swarm of flying coins. Both spawn calls go through Launch, which
 * draws the number of coins, sends each one out to a random burst point and on to the counter, and
 * then waits until their landed flags are set. Arrive runs once a flight ends: it credits that
 * coin's share, refreshes the counter text and destroys the coin. Overlapping launches share
 * _tasks, _animCount and _isFirstCoin, so a later launch also waits for earlier coins still listed
 * in _tasks.
 */
#include "game/systems/CoinAnimSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/Utils.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace Systems {
namespace {

constexpr float MinBurstDuration = 0.3f;
constexpr float MaxBurstDuration = 0.6f;
constexpr int HapticPulses = 5;
constexpr float HapticInterval = 0.1f;

}

double CoinAnimSystem::CreditOfCoin(double amount, int coins, int arrived)
{
    if (coins <= 0) {
        return 0.0;
    }
    // Rounding the running total instead of the share keeps the sum exact for whole amounts: 10
    // gold over 3 coins credits 3, then 7 - 3 = 4, then 10 - 7 = 3. The arrival number counts from
    // 1.
    const double share = amount / coins;
    return std::round(share * arrived) - std::round(share * (arrived - 1));
}

Engine::Task<void> CoinAnimSystem::SpawnCoinsAtPosition(Engine::Vector3 position, double amount, bool isUI)
{
    return Launch(position, amount, isUI, true);
}

Engine::Task<void> CoinAnimSystem::SpawnCreditedCoinsAtPosition(Engine::Vector3 position, double amount)
{
    return Launch(position, amount, true, false);
}

Engine::Task<void> CoinAnimSystem::Launch(Engine::Vector3 position, double amount, bool isUI, bool credits)
{
    // Arms the vibration again for the next interface coin to land, even while an earlier launch
    // is still running.
    _isFirstCoin = true;
    ++_animCount;
    isAnimDone = false;
    isMainMenuClicked = false;

    const Engine::Vector3 destination = Destination(isUI);
    const auto& prefab = isUI ? coinPrefabUI : coinPrefabWs;
    const int count = isUI ? Engine::Random::Range(MinInterfaceCoins, MaxInterfaceCoins + 1)
                           : Engine::Random::Range(MinWorldCoins, MaxWorldCoins + 1);
    const Managers::GameManager* game = Managers::GameManager::Instance();
    // Matters only to spawns whose gold is already in the wallet: taking the amount off again
    // gives the figure the counter climbs from.
    const double shownFrom = game != nullptr ? game->TotalPlayerCurrency() - amount : 0.0;
    auto spawn = std::make_shared<Spawn>(Spawn{amount, count, 0, isUI, credits, shownFrom});
    Engine::Transform* parent = nullptr;
    if (isUI) {
        const Engine::Canvas* canvas = gameplayCanvas.Get();
        parent = canvas != nullptr ? &canvas->GetTransform() : nullptr;
    }
    for (int i = 0; i < count; ++i) {
        // One flag per coin, shared by _tasks, the flight's callback and the waiting launch, so it
        // stays valid whichever of them lets go first.
        auto landed = std::make_shared<bool>(false);
        _tasks.push_back(landed);
        if (!prefab) {
            // Without a coin to show, the gold still arrives.
            Arrive(nullptr, *spawn, *landed);
            continue;
        }
        Engine::GameObject& coin = Engine::Instantiate(*prefab, position, 0.0f, parent);
        _activeCoins.emplace_back(&coin);
        const float burstDuration = Engine::Random::Range(MinBurstDuration, MaxBurstDuration);
        LaunchCoin(coin, BurstPoint(position, isUI), destination, burstDuration, spawn, landed);
    }

    // Named, not a temporary of the await: the wait outlives the statement that starts it.
    const std::vector<std::shared_ptr<bool>> inFlight = _tasks;
    Engine::Wait allLanded = Engine::WaitUntil([&inFlight] {
        return std::all_of(inFlight.begin(), inFlight.end(), [](const std::shared_ptr<bool>& landed) { return *landed; });
    }).BoundTo(this);
    co_await allLanded;
    // With several launches running, only the one that finishes last reports the animation as
    // done. Clearing _tasks does not disturb the others, as each waits on its own copy of the
    // list.
    --_animCount;
    isAnimDone = _animCount == 0;
    _tasks.clear();
}

Engine::Vector3 CoinAnimSystem::Destination(bool isUI) const
{
    const Engine::RectTransform* spot = totalCoinSpot.Get();
    if (spot == nullptr) {
        return {};
    }
    const Engine::Vector3 screen = spot->Position();
    if (isUI) {
        return screen;
    }
    const Engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        return {};
    }
    // World coins need a world position that lies under the counter on screen. The depth is set to
    // the near clip plane before converting back, which puts the target on the plane closest to
    // the camera.
    Engine::Vector3 viewport = camera->ScreenToViewportPoint(screen.XY());
    viewport.z = camera->nearClipPlane;
    return camera->ViewportToWorldPoint(viewport);
}

Engine::Vector3 CoinAnimSystem::BurstPoint(Engine::Vector3 centre, bool isUI) const
{
    const Engine::Vector2 first = Engine::Random::InsideUnitCircle();
    if (!isUI) {
        return {centre.x + first.x * spreadRadius, centre.y + first.y * spreadRadius, centre.z};
    }
    const Engine::Vector2 second = Engine::Random::InsideUnitCircle();
    const float width = static_cast<float>(Engine::Screen::Width());
    // Interface coins spread with the screen, and dividing by the canvas scale allows for the
    // parent's scaling. At a width of 1200 the range is 300 to 400; with a canvas scale of 2 the
    // offset reaches at most 150 to 200.
    const float range = Engine::Random::Range(width / 4.0f, width / 3.0f);
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    if (const Engine::Canvas* canvas = gameplayCanvas.Get()) {
        scale = canvas->GetTransform().LocalScale();
    }
    return {centre.x + second.x * range / scale.x, centre.y + second.y * range / scale.y, centre.z};
}

void CoinAnimSystem::LaunchCoin(Engine::GameObject& coin, Engine::Vector3 burst, Engine::Vector3 destination,
                                float burstDuration, const std::shared_ptr<Spawn>& spawn,
                                const std::shared_ptr<bool>& landed)
{
    Engine::Tween out;
    Engine::Tween in;
    // An interface coin without a RectTransform falls through to the plain transform flight, so it
    // still arrives.
    if (auto* rect = spawn->isUI ? coin.GetComponent<Engine::RectTransform>() : nullptr) {
        auto get = [rect] { return rect->Position(); };
        auto set = [rect](Engine::Vector3 p) { rect->SetPosition(p); };
        rect->SetPosition(coin.GetTransform().Position());
        out = Engine::Tweens::To(get, set, burst, burstDuration);
        in = Engine::Tweens::To(get, set, destination, coinMoveSpeed);
    } else {
        out = Engine::Tweens::Move(coin.GetTransform(), burst, burstDuration);
        in = Engine::Tweens::Move(coin.GetTransform(), destination, coinMoveSpeed);
    }
    // The callback holds a handle and not the reference, since the coin may be gone by the time it
    // runs. It also keeps the spawn and the flag alive after Launch's loop has moved on.
    Engine::Handle<Engine::GameObject> handle(&coin);
    Engine::Tweens::CreateSequence()
        .Append(out.SetEase(Engine::Ease::OutQuad))
        .Append(in.SetEase(Engine::Ease::InOutQuad))
        .AppendCallback([this, handle, spawn, landed] { Arrive(handle.Get(), *spawn, *landed); })
        .SetTarget(coin);
}

void CoinAnimSystem::Arrive(Engine::GameObject* coin, Spawn& spawn, bool& landed)
{
    // One vibration burst serves the whole swarm; world coins neither start it nor use up the
    // flag.
    if (_isFirstCoin && spawn.isUI) {
        _isFirstCoin = false;
        StartRoutine(HapticBurst());
    }
    // Must come before the credit, because CreditOfCoin expects the number of this coin with
    // itself included. It also counts when the main menu was clicked, though such a coin brings no
    // gold, text or sound.
    ++spawn.arrived;
    if (!isMainMenuClicked) {
        if (Managers::GameManager* game = Managers::GameManager::Instance()) {
            if (spawn.credits) {
                game->AddCurrency(CreditOfCoin(spawn.amount, spawn.coins, spawn.arrived), spawn.isUI);
            }
            // The text is set after the credit, so the totals it reads already include this coin.
            if (Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
                if (Engine::Text* text = objects->coinText.Get()) {
                    text->SetText(Core::Utils::FormatCurrency(Core::Utils::ToInt64(ShownAfterArrival(spawn, *game))));
                }
            }
        }
        if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
            sounds->PlaySound(Core::Enums::Sound::GoldCollection, 1.0f, false);
        }
    }
    ShakeCounter();
    if (coin != nullptr) {
        // Drops handles whose coin has already gone along with this one, so ActiveCoins does not
        // count them.
        std::erase_if(_activeCoins, [coin](const Engine::Handle<Engine::GameObject>& active) {
            return !active || active.Get() == coin;
        });
        Engine::Tweens::Kill(*coin);
        Engine::Destroy(coin);
    }
    // Set on every path, with or without a coin object, as Launch would otherwise wait for this
    // coin forever.
    landed = true;
}

double CoinAnimSystem::ShownAfterArrival(const Spawn& spawn, const Managers::GameManager& game)
{
    if (!spawn.isUI) {
        return game.EachLevelCurrency();
    }
    if (spawn.credits || spawn.arrived >= spawn.coins) {
        return game.TotalPlayerCurrency();
    }
    // A wallet of 600 that already holds a gain of 100 starts at 500; with 50 coins the tenth
    // arrival shows 500 + 2 * 10 = 520. The last coin shows the wallet itself, so the count ends
    // on the true total.
    return spawn.shownFrom + std::round(spawn.amount / spawn.coins * spawn.arrived);
}

void CoinAnimSystem::ShakeCounter()
{
    Engine::RectTransform* spot = totalCoinSpot.Get();
    if (spot == nullptr) {
        return;
    }
    Engine::Transform& counter = spot->GetTransform();
    // Coins can land while an earlier shake is still running, so the scale is reset first to keep
    // distortions from adding up.
    counter.SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Transform* counterPointer = &counter;
    // The raw transform pointer is used only while this handle is alive, which covers a counter
    // destroyed during the shake.
    Engine::Handle<Engine::RectTransform> handle(spot);
    Engine::Tweens::ShakeScale(counter, 0.5f, {0.1f, 0.1f, 0.1f}, 10, 0.0f, true).OnComplete([handle, counterPointer] {
        if (handle) {
            Engine::Tweens::Scale(*counterPointer, 1.0f, 0.1f);
        }
    });
}

Engine::Routine CoinAnimSystem::HapticBurst()
{
    for (int pulse = 0; pulse < HapticPulses; ++pulse) {
        Managers::GameManager::DoVibrateMedium();
        co_await Engine::WaitForSeconds(HapticInterval);
    }
}

}
