/*
 * Names the two menu scenes and declares the functions that build their contents.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Content::MenuScenes {

inline constexpr const char* UpgradeSceneName = "UpgradeScene";
inline constexpr const char* BossMenuSceneName = "BossMenuScene";

void BuildUpgradeScene(Engine::Scene& scene);
void BuildBossMenuScene(Engine::Scene& scene);

}
