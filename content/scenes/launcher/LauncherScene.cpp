/*
 * Builds the launcher scene from a canvas and one centred splash image. The splash system sits on
 * the canvas object itself and is given the image, which therefore has to exist first.
 */
#include "content/scenes/launcher/LauncherScene.h"

#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "game/systems/SplashSceneSystem.h"

namespace Content::LauncherScene {

void Build(Engine::Scene&)
{
    auto& canvas = UiFactory::Canvas("Splash Canvas", 0);
    auto& background = UiFactory::Image(canvas, "Splash Background", Placement::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1440.0f, 2960.0f}),
                                        Engine::SpriteLibrary::Get("ui/splash"));
    auto& splash = canvas.AddComponent<Systems::SplashSceneSystem>();
    splash.background = &background;
}

}
