/*
 * Builds a runtime and its headless platform over one data folder, then advances the game only
 * when a test asks for frames.
 */
#include "tests/support/GameWorld.h"

#include "content/scenes/Scenes.h"
#include "engine/prefs/Preferences.h"

#include <cmath>

namespace TestSupport {

GameWorld::GameWorld() : GameWorld(std::filesystem::path{}) {}

GameWorld::GameWorld(const std::filesystem::path& dataFolder)
    : _dataFolder(dataFolder.empty() ? _temp.Path() : dataFolder), _runtime(std::make_unique<Engine::Runtime>())
{
    Engine::Preferences::Install(std::make_shared<Engine::PreferencesStore>(_dataFolder));
    _platform = std::make_unique<Engine::HeadlessPlatform>(*_runtime);
    Content::RegisterScenes(_runtime->Scenes());
}

// The platform was built on a reference to the runtime, so it is released before the runtime is.
GameWorld::~GameWorld()
{
    _runtime->Shutdown();
    _platform.reset();
    _runtime.reset();
}

void GameWorld::LoadScene(int buildIndex)
{
    _runtime->Scenes().LoadScene(buildIndex);
    _platform->Step();
}

void GameWorld::LoadMainScene()
{
    // LoadScene steps one frame itself, so three frames run in all.
    LoadScene(1);
    // The scene's start frame, then the frame the game manager waits for before entering the menu.
    Step(2);
}

void GameWorld::Step(int frames) { _platform->StepFrames(frames); }

void GameWorld::StepSeconds(double seconds)
{
    // Rounds up to whole frames: with a step of 0.02, 0.05 seconds is 2.5 and gives 3. The small
    // subtraction keeps a quotient such as 5.0000001 at 5.
    Step(static_cast<int>(std::ceil(seconds / _runtime->FixedDeltaTime() - 1e-6)));
}

bool GameWorld::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    return _platform->StepUntil(condition, maxFrames);
}

}
