#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/Singleton.h"

#include <vector>

namespace Core {

// The components that managers reach, set when the scene is built; re-creating the hero rewrites the
// three hero fields.
class ComponentReferences : public Singleton<ComponentReferences> {
public:
    Engine::Handle<Engine::Component> hero;
    Engine::Handle<Engine::Component> heroUnit;
    Engine::Handle<Engine::SpriteRenderer> heroSpriteRenderer;

    Engine::Handle<Engine::Image> upgradesTabImage;
    Engine::Handle<Engine::Image> battleTabImage;
    Engine::Handle<Engine::Image> bossTabImage;

    Engine::Handle<Engine::Image> endPanelCapImage;
    Engine::Handle<Engine::Image> endPanelTopImage;
    Engine::Handle<Engine::Image> endPanelBackgroundEffect;
    // What those three show: entries 0, 2, 4 after a defeat, 1, 3, 5 after a victory.
    std::vector<Engine::SpriteRef> bgImages;

    // Disabled in the scene until start-up enables it.
    Engine::Handle<Engine::Component> tutorialManager;
};

}
