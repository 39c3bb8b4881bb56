#include "content/scenes/Scenes.h"
#include "engine/platform/SceneApp.h"

int main(int argc, char** argv) { return Engine::RunSceneApp(argc, argv, Content::RegisterScenes); }
