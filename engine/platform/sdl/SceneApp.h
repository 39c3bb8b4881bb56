#pragma once

#include <functional>
#include <string>

namespace Engine {

class Runtime;
class SceneManager;

// The main() of a program made of scenes: the world pass and then the interface pass, the program's
// scenes registered and the first one loaded, run as RunApp runs it. describeState, when given, says
// where the program stands for the last line of a headless run. installServices, when given, puts the
// program's own runtime services in before the first scene loads.
[[nodiscard]] int RunSceneApp(int argc, const char* const* argv, const std::function<void(SceneManager&)>& registerScenes,
                              std::function<std::string()> describeState = {},
                              std::function<void(Runtime&)> installServices = {});

}
