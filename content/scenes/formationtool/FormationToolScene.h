#pragma once

namespace Engine {
class Scene;
}

namespace Content::FormationToolScene {

inline constexpr const char* Name = "FormationToolScene";

// The designers' authoring scene: the grid, the palette, the random-fill switches and the messages.
void Build(Engine::Scene& scene);

}
