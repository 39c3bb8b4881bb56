/*
 * Gives the launcher scene's name and build function for scene registration.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Content::LauncherScene {

inline constexpr const char* Name = "LauncherScene";

void Build(Engine::Scene& scene);

}
