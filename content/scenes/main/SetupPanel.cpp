/*
 * Builds what the player sees while placing units: the setup controls, the capacity display and
 * the difficulty heading. These are three separate groups directly on the canvas, so each can be
 * shown without the others. All of them are left inactive, and their parts are published through
 * ObjectReferences; no click handler is attached here.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/core/references/ObjectReferences.h"

namespace Content::MainScene {
namespace {

// Builds a square button with a picture and a caption inside it. The caption is a separate label
// because the button's own text would not leave room for the icon; the button itself therefore
// gets an empty one.
Engine::Button* UnitButton(Engine::GameObject& parent, const std::string& name, float x, const char* icon, const char* caption)
{
    auto parts = UiFactory::Button(parent, name, Placement::At({0.5f, 0.0f}, {x, 520.0f}, {300.0f, 300.0f}), "",
                                   Engine::SpriteLibrary::Get("ui/button"), Style::Calm);
    UiFactory::Image(parts.button->Object(), name + " Icon", Placement::At({0.5f, 0.5f}, {0.0f, 20.0f}, {190.0f, 190.0f}),
                     Engine::SpriteLibrary::Get(icon));
    UiFactory::Label(parts.button->Object(), name + " Caption", Placement::At({0.5f, 0.0f}, {0.0f, 40.0f}, {290.0f, 60.0f}),
                     caption, Style::Caption);
    return parts.button;
}

}

void BuildSetupPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects)
{
    auto& setup = UiFactory::Element(canvas, "Battle Setup Container", Placement::Stretch());
    objects.goBackButton = UiFactory::Button(setup, "Go Back Button", Placement::At({0.0f, 1.0f}, {180.0f, -330.0f}, {280.0f, 130.0f}),
                                             "BACK", Engine::SpriteLibrary::Get("ui/button"), Style::Calm, Style::Caption)
                               .button;
    objects.battleButton = UiFactory::Button(setup, "Battle Button", Placement::At({0.5f, 0.0f}, {0.0f, 200.0f}, {700.0f, 220.0f}),
                                             "BATTLE", Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                               .button;
    // The four buttons form one row at -510, -170, 170 and 510. The step is 340 and the width 300,
    // so 40 remains between neighbours.
    objects.pawnButton = UnitButton(setup, "Pawn Button", -510.0f, "units/pawn_blue", "PAWN");
    objects.archerButton = UnitButton(setup, "Archer Button", -170.0f, "units/archer_blue", "ARCHER");
    // The catapult button has a container of its own so that it can be hidden without touching the
    // rest of the row. The container stretches over the whole setup area, which lets the button
    // use the same coordinates as its neighbours.
    auto& catapultContainer = UiFactory::Element(setup, "Catapult Button Container", Placement::Stretch());
    objects.catapultButtonContainer = &catapultContainer;
    objects.catapultButton = UnitButton(catapultContainer, "Catapult Button", 170.0f, "units/catapult_blue", "CATAPULT");
    objects.deleteButton = UnitButton(setup, "Delete Button", 510.0f, "ui/delete", "DELETE");
    // Switching off the parent hides the whole group; the buttons inside keep their own active
    // state and return with it.
    setup.SetActive(false);
    objects.battleSetupContainer = &setup;

    auto& capacity = UiFactory::Element(canvas, "Unit Capacity Container", Placement::At({0.5f, 1.0f}, {0.0f, -330.0f}, {800.0f, 200.0f}));
    auto slider = UiFactory::Slider(capacity, "Unit Capacity Slider", Placement::At({0.5f, 0.5f}, {0.0f, 20.0f}, {760.0f, 70.0f}),
                                    Style::Bar, Style::Calm);
    // Stores the slider's game object, not the component, unlike the energy bar in the skill area.
    // Code that needs the value has to get the component from it.
    objects.unitCapacitySlider = &slider.slider->Object();
    // Has the same position and size as the slider and is created after it, so the number lies
    // across the bar.
    objects.unitCapacityText = &UiFactory::Label(capacity, "Unit Capacity Text", Placement::At({0.5f, 0.5f}, {0.0f, 20.0f}, {760.0f, 70.0f}),
                                                 "0", Style::Caption);
    // Uses the size of the Caption look with the Danger colour, written out here because no shared
    // look combines them.
    auto& warning = UiFactory::Label(capacity, "Capacity Warning Text", Placement::At({0.5f, 0.0f}, {0.0f, -10.0f}, {900.0f, 70.0f}),
                                     "NOT ENOUGH CAPACITY", {46.0f, Style::Danger, true});
    // Hidden separately from its container: waking the capacity display must not bring up the
    // warning with it.
    warning.Object().SetActive(false);
    objects.capacityWarningText = &warning;
    capacity.SetActive(false);
    objects.unitCapacityContainer = &capacity;

    auto& difficulty = UiFactory::Element(canvas, "Difficulty Text Container", Placement::At({0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 140.0f}));
    // The text is only a placeholder until other code writes the current level through the
    // published pointer.
    objects.difficultyText = &UiFactory::Label(difficulty, "Difficulty Text", Placement::Stretch(), "LEVEL 1", Style::Heading);
    difficulty.SetActive(false);
    objects.difficultyTextContainer = &difficulty;
}

}
