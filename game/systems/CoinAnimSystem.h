#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
}

namespace Managers {
class GameManager;
}

namespace Systems {

// Turns gains of gold into coins that burst out of a point and fly to the coin counter, crediting the
// gold coin by coin as they arrive: world coins credit the level's gold, interface coins the wallet.
class CoinAnimSystem : public Core::Singleton<CoinAnimSystem> {
public:
    static constexpr int MinWorldCoins = 1;
    static constexpr int MaxWorldCoins = 3;
    static constexpr int MinInterfaceCoins = 50;
    static constexpr int MaxInterfaceCoins = 99;

    std::shared_ptr<const Engine::Prefab> coinPrefabWs;
    std::shared_ptr<const Engine::Prefab> coinPrefabUI;
    Engine::Handle<Engine::RectTransform> totalCoinSpot;
    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Canvas> gameplayCanvas;
    float spreadRadius = 1.0f;
    // Seconds of the flight from the burst point to the counter.
    float coinMoveSpeed = 2.0f;
    bool isAnimDone = true;
    bool isMainMenuClicked = false;

    Engine::Task<void> SpawnCoinsAtPosition(Engine::Vector3 position, double amount, bool isUI);
    // Interface coins for gold already in the wallet: as they arrive the counter climbs from the wallet
    // before the gold to the wallet, and nothing is credited again.
    Engine::Task<void> SpawnCreditedCoinsAtPosition(Engine::Vector3 position, double amount);

    [[nodiscard]] std::size_t ActiveCoins() const { return _activeCoins.size(); }
    // The gold a spawn's k-th arriving coin of n credits: the credited total always reads round(k * amount / n).
    [[nodiscard]] static double CreditOfCoin(double amount, int coins, int arrived);

private:
    struct Spawn {
        double amount;
        int coins;
        int arrived;
        bool isUI;
        bool credits;
        // The counter before the first coin of an already credited spawn.
        double shownFrom;
    };

    Engine::Task<void> Launch(Engine::Vector3 position, double amount, bool isUI, bool credits);
    [[nodiscard]] static double ShownAfterArrival(const Spawn& spawn, const Managers::GameManager& game);

    [[nodiscard]] Engine::Vector3 Destination(bool isUI) const;
    [[nodiscard]] Engine::Vector3 BurstPoint(Engine::Vector3 centre, bool isUI) const;
    void LaunchCoin(Engine::GameObject& coin, Engine::Vector3 burst, Engine::Vector3 destination, float burstDuration,
                    const std::shared_ptr<Spawn>& spawn, const std::shared_ptr<bool>& landed);
    void Arrive(Engine::GameObject* coin, Spawn& spawn, bool& landed);
    void ShakeCounter();
    Engine::Routine HapticBurst();

    std::vector<Engine::Handle<Engine::GameObject>> _activeCoins;
    std::vector<std::shared_ptr<bool>> _tasks;
    bool _isFirstCoin = true;
    int _animCount = 0;
};

}
