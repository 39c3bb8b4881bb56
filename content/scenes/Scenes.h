#pragma once

namespace Engine {
class SceneManager;
}

namespace Content {

// The build's scene list: the launcher scene first, the main scene at build index 1, then the
// menu scenes loaded beside it by name.
void RegisterScenes(Engine::SceneManager& scenes);

}
