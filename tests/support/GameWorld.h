#pragma once

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <memory>

namespace TestSupport {

// A headless game: a runtime with the game's scenes registered, preferences in a temporary folder
// (or a given one), and the headless platform. Frames use the fixed step and a seeded random source.
class GameWorld {
public:
    GameWorld();
    explicit GameWorld(const std::filesystem::path& dataFolder);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Loads the main scene in place of everything and steps until its start-up frame has run.
    void LoadMainScene();
    void LoadScene(int buildIndex);

    void Step(int frames = 1);
    // Whole frames covering the seconds of scaled time at the fixed step.
    void StepSeconds(double seconds);
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    [[nodiscard]] Engine::Runtime& Runtime() { return *_runtime; }
    [[nodiscard]] Engine::HeadlessPlatform& Platform() { return *_platform; }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    TempFolder _temp;
    std::filesystem::path _dataFolder;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::HeadlessPlatform> _platform;
};

}
