/*
 * Prepares a runtime to play the main scene: the preferences store goes in first, then both
 * renderers and the scene list, and the load by build index comes last.
 */
#pragma once

#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"

#include <memory>

namespace Probes {

// The main scene of a returning player, drawn, saving into the data folder.
inline void LoadMainScene(Engine::Runtime& runtime, const char* dataFolder)
{
    Engine::Preferences::Install(std::make_shared<Engine::PreferencesStore>(dataFolder));
    // Follows Install so that the value goes to the data folder's store.
    Engine::Preferences::SetInt("FirstTime", 0);
    Engine::WorldRenderer::Install(runtime);
    Engine::UiRenderer::Install(runtime);
    Content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(1);
}

}
