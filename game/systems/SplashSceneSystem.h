#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Systems {

// The launcher scene: fits the splash picture to the screen's aspect ratio, waits, then replaces
// itself with the main scene.
class SplashSceneSystem : public Engine::Component {
public:
    static constexpr int MainSceneBuildIndex = 1;
    static constexpr double SplashSeconds = 3.0;

    Engine::Handle<Engine::Image> background;
    float referenceWidth = 1440.0f;
    float referenceHeight = 2960.0f;

    // (reference width / reference height) / (screen width / screen height); 1 for a zero-size screen.
    [[nodiscard]] static float AspectFactor(float referenceWidth, float referenceHeight, int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine LoadMainSceneLater();
};

}
