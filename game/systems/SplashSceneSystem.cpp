/*
 * Stretches the splash picture once on Awake, then runs a routine from Start that waits for the
 * splash time and loads the main scene by its build index.
 */
#include "game/systems/SplashSceneSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

#include <string>

namespace Systems {

float SplashSceneSystem::AspectFactor(float referenceWidth, float referenceHeight, int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0 || referenceHeight <= 0.0f) {
        return 1.0f;
    }
    const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Above 1 the screen is narrower than the reference, below 1 wider: 1440 x 2960 on a 1080 x
    // 1920 screen gives 0.486 / 0.5625, about 0.865, and Awake scales only the picture's height by
    // it.
    return (referenceWidth / referenceHeight) / screenAspect;
}

void SplashSceneSystem::Awake()
{
    const float factor = AspectFactor(referenceWidth, referenceHeight, Engine::Screen::Width(), Engine::Screen::Height());
    Engine::Log::Info(std::to_string(factor));
    if (Engine::Image* image = background.Get()) {
        image->GetTransform().SetLocalScale({1.0f, factor, 1.0f});
    }
}

void SplashSceneSystem::Start() { StartRoutine(LoadMainSceneLater()); }

Engine::Routine SplashSceneSystem::LoadMainSceneLater()
{
    co_await Engine::WaitForSeconds(SplashSeconds);
    Engine::Runtime::Current().Scenes().LoadScene(MainSceneBuildIndex);
}

}
