/*
 * Creates the coin animation system and hands it its templates, camera and canvas. The counter and
 * camera come from objects, so they must be filled in before this runs.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/references/ObjectReferences.h"
#include "game/systems/CoinAnimSystem.h"

namespace Content::MainScene {

void BuildCoinFlight(Engine::GameObject& canvas, const Core::ObjectReferences& objects)
{
    auto& coins = Engine::GameObject::Create("CoinAnimSystem").AddComponent<Systems::CoinAnimSystem>();
    coins.coinPrefabWs = WorldCoinTemplate();
    coins.coinPrefabUI = InterfaceCoinTemplate();
    // Without a counter, totalCoinSpot keeps its default and the remaining fields are still set.
    if (const Engine::Text* counter = objects.coinText.Get()) {
        coins.totalCoinSpot = counter->Object().GetComponent<Engine::RectTransform>();
    }
    coins.mainCamera = objects.mainCamera;
    coins.gameplayCanvas = canvas.GetComponent<Engine::Canvas>();
    coins.spreadRadius = 1.0f;
    coins.coinMoveSpeed = 2.0f;
    coins.isAnimDone = true;
}

}
