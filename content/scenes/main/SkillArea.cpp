/*
 * Builds the skill controls of a battle: the energy bar, three skill buttons, the ad button and
 * the preview drawn on the field when aiming. The preview consists of world objects and the rest
 * is interface under one container, which ends up inactive. Each skill button is returned as a
 * container, a button and a blur image and published through ObjectReferences. Two of the buttons
 * also receive their skill system as a component, so those systems live on the button they serve.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/references/ObjectReferences.h"
#include "game/systems/FireballSkillSystem.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/systems/GrenadeTargetingVisuals.h"

namespace Content::MainScene {
namespace {

// Above the fighters and their bars, below the coins.
constexpr int PreviewOrder = 25;

// Carries one skill's parts from BuildSkill to the assignments below; the scene's objects own what
// the pointers refer to.
struct SkillButton {
    Engine::GameObject* container;
    Engine::Button* button;
    Engine::Image* blur;
};

// The container holds the position and size while the button stretches to fill it, so a skill can
// be hidden as a whole through its container. The cost is only a caption: changing it alters what
// the button shows and not what a skill consumes.
SkillButton BuildSkill(Engine::GameObject& area, const std::string& name, float x, const char* icon, const char* cost)
{
    auto& container = UiFactory::Element(area, name + " Container", Placement::At({0.5f, 0.0f}, {x, 230.0f}, {320.0f, 320.0f}));
    auto parts = UiFactory::Button(container, name, Placement::Stretch(), "", Engine::SpriteLibrary::Get("ui/skill_frame"));
    UiFactory::Image(parts.button->Object(), name + " Icon", Placement::At({0.5f, 0.5f}, {0.0f, 10.0f}, {220.0f, 220.0f}),
                     Engine::SpriteLibrary::Get(icon));
    UiFactory::Label(parts.button->Object(), name + " Cost", Placement::At({0.5f, 0.0f}, {0.0f, 36.0f}, {300.0f, 60.0f}), cost,
                     Style::Caption);
    auto& blur = UiFactory::Image(parts.button->Object(), name + " Blur", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/blur"),
                                  Style::Blur);
    // The blur lies over the entire button and is created last, so it must not be a raycast
    // target, or it would stand between the pointer and the button.
    blur.raycastTarget = false;
    return {&container, parts.button, &blur};
}

// The aim preview; the skill buttons take it when they are created, so it comes first.
void BuildTargetingPreview()
{
    auto& preview = Engine::GameObject::Create("Grenade Targeting Visuals");
    auto& visuals = preview.AddComponent<Systems::GrenadeTargetingVisuals>();
    // The line and the ring are children of the preview object, and the visuals component gets a
    // pointer to each. The line needs an object of its own to carry its renderer.
    auto& line = Engine::GameObject::Create("Trajectory Line", &preview.GetTransform()).AddComponent<Engine::LineRenderer>();
    line.sortingOrder = PreviewOrder;
    // Only the renderer is disabled, not its object, so showing the line means enabling the
    // component again.
    line.SetEnabled(false);
    visuals.trajectoryLine = &line;
    auto& indicator = Engine::GameObject::Create("Explosion Radius Indicator", &preview.GetTransform());
    auto& circle = indicator.AddComponent<Engine::SpriteRenderer>();
    circle.SetSprite(Engine::SpriteLibrary::Get("effects/radius_ring"));
    circle.sortingOrder = PreviewOrder;
    visuals.explosionRadiusIndicator = &indicator;
}

}

void BuildSkillArea(Engine::GameObject& canvas, Core::ObjectReferences& objects)
{
    BuildTargetingPreview();
    auto& area = UiFactory::Element(canvas, "Skill Area Container", Placement::Stretch());

    // The bar is shifted 60 to the left to make room for the ad button on its right, and the
    // number stands at its left end.
    auto energy = UiFactory::Slider(area, "Energy Bar Slider", Placement::At({0.5f, 0.0f}, {-60.0f, 480.0f}, {1000.0f, 60.0f}),
                                    Style::Bar, Style::Accent);
    objects.energyBarSlider = energy.slider;
    objects.energyText = &UiFactory::Label(area, "Energy Text", Placement::At({0.5f, 0.0f}, {-620.0f, 480.0f}, {140.0f, 100.0f}), "0",
                                           Style::Heading);

    // Containers are 320 wide and stand 400 apart, which leaves 80 between them.
    const SkillButton grenade = BuildSkill(area, "Grenade Button", -400.0f, "ui/skill_grenade", "2");
    const SkillButton fireVolley = BuildSkill(area, "Fire Volley Button", 0.0f, "ui/skill_fire_volley", "4");
    const SkillButton catapultVolley = BuildSkill(area, "Catapult Volley Button", 400.0f, "ui/skill_catapult_volley", "5");
    objects.grenadeButtonContainer = grenade.container;
    objects.grenadeButton = grenade.button;
    objects.grenadeButtonBlur = grenade.blur;
    objects.fireVolleyButtonContainer = fireVolley.container;
    objects.fireVolleyButton = fireVolley.button;
    objects.fireVolleyButtonBlur = fireVolley.blur;
    // The catapult volley is published under the fem names, so look there when tracing this button
    // through other code.
    objects.femButtonContainer = catapultVolley.container;
    objects.femButton = catapultVolley.button;
    objects.femButtonBlur = catapultVolley.blur;
    // Added once the button is complete and its parts are published. The fire volley button gets
    // no system here; it is only published.
    grenade.button->Object().AddComponent<Systems::GrenadeSkillSystem>();
    catapultVolley.button->Object().AddComponent<Systems::FireballSkillSystem>();

    // Anchored to the right edge, while the energy bar is anchored to the middle, so the distance
    // between them changes with the canvas width.
    auto& ad = UiFactory::Element(area, "Ad Energy Button Container", Placement::At({1.0f, 0.0f}, {-120.0f, 480.0f}, {180.0f, 140.0f}));
    objects.adEnergyButton = UiFactory::Button(ad, "Ad Energy Button", Placement::Stretch(), "+15", Engine::SpriteLibrary::Get("ui/button"),
                                               Style::Accent, Style::Caption)
                                 .button;
    // Has its own switch besides the one of the area: waking the skill area leaves the ad button
    // hidden until its container is activated as well.
    ad.SetActive(false);
    objects.adEnergyButtonContainer = &ad;

    area.SetActive(false);
    objects.skillAreaContainer = &area;
}

}
