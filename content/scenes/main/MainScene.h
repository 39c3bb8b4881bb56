/*
 * Declares the main scene's name and the function that builds it.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Content::MainScene {

inline constexpr const char* Name = "MainScene";

void Build(Engine::Scene& scene);

}
