#pragma once

#include <functional>

namespace Engine {

class SceneManager;

// The main() of a program made of scenes: a runtime seeded from the clock, the world pass and then the
// interface pass, the program's scenes registered and the first one loaded, run as RunApp runs it.
[[nodiscard]] int RunSceneApp(int argc, const char* const* argv, const std::function<void(SceneManager&)>& registerScenes);

}
