#pragma once

#include "bench/CountingDevice.h"

#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "game/managers/UnitManager.h"

#include <filesystem>
#include <memory>

namespace Bench {

// The game's main scene of a returning player, headless, drawing into a counting device and saving into
// the folder; stepped until the hero has joined the battle's lists.
inline void LoadHeadlessMainScene(Engine::Runtime& runtime, const std::filesystem::path& dataFolder)
{
    Engine::Preferences::Install(std::make_shared<Engine::PreferencesStore>(dataFolder));
    Engine::WorldRenderer::Install(runtime);
    Engine::UiRenderer::Install(runtime);
    runtime.SetService<Engine::RenderDevice>(std::make_shared<CountingDevice>());
    Engine::Preferences::SetInt("FirstTime", 0);
    Content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(1);
    runtime.StepUntil([] { return !Managers::UnitManager::Instance()->playerUnits.Empty(); }, 600);
}

}
