#pragma once

#include <memory>

namespace Engine {
class GameObject;
class TextSpriteAsset;
}

namespace Content::MenuScenes {

// The coin that "<sprite=0>" shows in the menus' labels.
[[nodiscard]] std::shared_ptr<const Engine::TextSpriteAsset> CoinSprites();
// The contents of the two menus inside their area above the bottom tabs.
void BuildUpgradeList(Engine::GameObject& area);
void BuildBossList(Engine::GameObject& area);

}
