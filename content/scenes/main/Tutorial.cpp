/*
 * Assembles the tutorial's own canvas and connects its parts to a TutorialManager that starts
 * disabled. Panels, highlight, ghosts and pointer hang under one container, which is switched off
 * at the end, so activating that container brings back the whole set. The step list is filled
 * last, because its targets are the placement area built here and buttons that must already be in
 * the object references. The manager itself is published through the component references.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/tutorial/Highlighter.h"
#include "game/tutorial/PlacementPointer.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPointer.h"
#include "game/tutorial/TutorialTriggers.h"

namespace Content::MainScene {
namespace {

using Tutorial::TutorialTriggers;

// Above the menu scenes' canvas, so that the upgrade menu's cards can be highlighted; below the advertisements.
constexpr int TutorialSortingOrder = 20;
// Reference pixels per world unit: the camera shows 12 units over the reference height of 2960.
constexpr float PixelsPerUnit = 2960.0f / 12.0f;
// How far the dimming extends beyond the cutout on each side, in reference pixels. It has to
// exceed the screen's size, or an undimmed edge would appear when the cutout sits near the
// opposite side.
constexpr float Reach = 6000.0f;
constexpr Engine::Vector2 HandSize{200.0f, 200.0f};

// One unit of the placement demonstration: its position in world units, converted to canvas pixels
// when built, and the name of its sprite.
struct Ghost {
    Engine::Vector2 world;
    const char* sprite;
};

// A pawn, then two archers: 1 + 2 + 2 fills the tutorial's capacity of 5. Placeable points, well apart.
constexpr Ghost Ghosts[] = {
    {{0.0f, -1.5f}, "units/pawn_blue"},
    {{-1.5f, -2.5f}, "units/archer_blue"},
    {{1.5f, -2.5f}, "units/archer_blue"},
};

// An empty handle gives null instead of being dereferenced, so a step whose button was not built
// has no target object.
Engine::GameObject* ObjectOf(const Engine::Handle<Engine::Button>& button) { return button ? &button->Object() : nullptr; }

// Takes the image out of raycasts, so that taps pass through to whatever lies under it. Returning
// the same image lets the call wrap a factory call in place.
Engine::Image& Passive(Engine::Image& image)
{
    image.raycastTarget = false;
    return image;
}

// Four dim bands around the cutout's rectangle, which move and resize with it.
Engine::Image& BuildDimming(Engine::GameObject& cutout)
{
    // A clear child stretched over the cutout. It is the common parent of the bands, so one object
    // switches the whole dimming.
    auto& hole = Passive(UiFactory::Image(cutout, "Dimming Panel", Placement::Stretch(), nullptr, Engine::Color::Clear()));
    // Each band is anchored to one edge of the hole and pushed outwards by half its length, so its
    // inner side lies exactly on that edge. The left and right bands are taller than the hole by
    // twice Reach and cover the corners, while the top and bottom ones are only as wide as the
    // hole. With a 300 by 300 hole that makes 6000 by 12300 at the sides and 300 by 6000 above and
    // below. No two bands overlap, which would darken the shared area twice.
    const Placement bands[] = {
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {-Reach * 0.5f, 0.0f}, {Reach, 2.0f * Reach}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {Reach * 0.5f, 0.0f}, {Reach, 2.0f * Reach}},
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, Reach * 0.5f}, {0.0f, Reach}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -Reach * 0.5f}, {0.0f, Reach}},
    };
    int index = 0;
    for (const Placement& band : bands) {
        Passive(UiFactory::Image(hole.Object(), "Dimming Band " + std::to_string(index++), band, nullptr, Style::Dim));
    }
    return hole;
}

// Creates the hidden ghosts and the hand that PlacementPointer works with. The manager receives
// both the parent object and the component.
void BuildPlacementDemonstration(Engine::GameObject& container, Tutorial::TutorialManager& tutorial)
{
    auto& parent = UiFactory::Element(container, "Placement Demonstration", Placement::Stretch());
    auto& pointer = parent.AddComponent<Tutorial::PlacementPointer>();
    int index = 0;
    for (const Ghost& ghost : Ghosts) {
        // World positions become offsets from the canvas centre at about 246.7 pixels per unit:
        // (-1.5, -2.5) lands at (-370, -617). This holds only while the camera is centred on the
        // world origin and keeps its 12 unit height.
        auto& image = Passive(UiFactory::Image(parent, "Ghost Unit " + std::to_string(index++),
                                               Placement::At({0.5f, 0.5f}, ghost.world * PixelsPerUnit, {170.0f, 170.0f}),
                                               Engine::SpriteLibrary::Get(ghost.sprite), {1.0f, 1.0f, 1.0f, 0.55f}));
        image.Object().SetActive(false);
        // Kept in the order of Ghosts, pawn first and then the archers, the same order in which
        // the steps ask for them.
        pointer.dummyUnits.emplace_back(image.Object().GetComponent<Engine::RectTransform>());
    }
    auto& hand = Passive(UiFactory::Image(parent, "Placement Hand", Placement::At({0.5f, 0.5f}, {}, HandSize),
                                          Engine::SpriteLibrary::Get("ui/hand_press")));
    hand.Object().SetActive(false);
    pointer.pointerRect = hand.Object().GetComponent<Engine::RectTransform>();
    tutorial.animationPlacementParentObj = &parent;
    tutorial.placementPointer = &pointer;
}

// Each step pairs an instruction with the object it points at and a trigger. The button handles
// are resolved here, once, so buttons registered later would not reach the steps.
void BuildSteps(Tutorial::TutorialManager& tutorial, const Core::ObjectReferences& objects, Engine::GameObject& placementArea)
{
    tutorial.tutorialSteps = {
        {"Tap the pawn button to pick a pawn.", ObjectOf(objects.pawnButton), TutorialTriggers::PawnSelected},
        {"Tap the field where the ghost pawn stands.", &placementArea, TutorialTriggers::PlacePawn},
        {"Now tap the archer button.", ObjectOf(objects.archerButton), TutorialTriggers::ArcherSelected},
        {"Place two archers where the ghosts stand.", &placementArea, TutorialTriggers::PlaceArcher},
        {"Your army is ready. Tap BATTLE to fight!", ObjectOf(objects.battleButton), TutorialTriggers::DeleteUnit},
    };
}

}

// Expects the menu and battle buttons to be in the object references already. The manager gets its
// pointers one by one while the hierarchy grows.
void BuildTutorial(Core::ObjectReferences& objects, Core::ComponentReferences& components)
{
    auto& managerObject = Engine::GameObject::Create("Tutorial Manager");
    auto& tutorial = managerObject.AddComponent<Tutorial::TutorialManager>();
    // Disabled straight after creation, because its fields are still empty at this point. Nothing
    // in this function enables it again.
    tutorial.SetEnabled(false);
    components.tutorialManager = &tutorial;

    auto& canvas = UiFactory::Canvas("Tutorial Canvas", TutorialSortingOrder);
    auto& container = UiFactory::Element(canvas, "Tutorial Stuff Container", Placement::Stretch());
    tutorial.tutorialStuffContainer = &container;

    // Shown at the start, so that the first tap reaches only the highlight.
    auto& buffer = UiFactory::Image(container, "Click Buffer", Placement::Stretch(), nullptr, Engine::Color::Clear());
    tutorial.clickBuffer = &buffer.Object();

    auto& capacity = Passive(UiFactory::Image(container, "Capacity Highlighter", Placement::At({0.5f, 1.0f}, {0.0f, -330.0f}, {860.0f, 230.0f}),
                                              Engine::SpriteLibrary::Get("ui/highlight_frame")));
    capacity.Object().SetActive(false);
    tutorial.capacityHighlighter = &capacity.Object();

    auto& blocker = UiFactory::Image(container, "Pawn Blocker", Placement::At({0.5f, 0.0f}, {-510.0f, 520.0f}, {300.0f, 300.0f}),
                                     Engine::SpriteLibrary::Get("ui/button"), Style::Dim);
    blocker.Object().SetActive(false);
    tutorial.pawnBlocker = &blocker.Object();

    // Uses the same scale as the ghosts. In world units it spans -3.2 to 3.2 across and -5.05 to
    // -0.45 upwards, so all three ghost positions lie inside. Moving a ghost outside would make
    // the step highlight an area that does not contain it.
    auto& placementArea = UiFactory::Element(container, "Placement Area", Placement::At({0.5f, 0.5f}, {0.0f, -2.75f * PixelsPerUnit},
                                                                                         {6.4f * PixelsPerUnit, 4.6f * PixelsPerUnit}));

    auto& overlay = UiFactory::Element(container, "Highlight Overlay", Placement::Stretch());
    auto& group = overlay.AddComponent<Engine::CanvasGroup>();
    group.blocksRaycasts = true;
    tutorial.highlighterCanvasGroup = &group;
    // The centred 300 by 300 rectangle is just a starting value. The dimming is built as its
    // child, so moving or resizing the cutout carries the bands along.
    auto& cutout = UiFactory::Image(overlay, "Highlight Cutout", Placement::At({0.5f, 0.5f}, {}, {300.0f, 300.0f}),
                                    Engine::SpriteLibrary::Get("ui/highlight_frame"));
    auto& highlighter = cutout.Object().AddComponent<Tutorial::Highlighter>();
    highlighter.cutoutPanel = &cutout;
    Engine::Image& dimming = BuildDimming(cutout.Object());
    highlighter.backgroundPanel = &dimming.Object();
    tutorial.highlighter = &highlighter;
    // The highlighter and the manager share this one dimming object, so a change made through
    // either is seen by both.
    tutorial.backgroundPanel = &dimming.Object();
    tutorial.backgroundImage = &dimming;

    BuildPlacementDemonstration(container, tutorial);

    TextLook look = Style::Body;
    look.color = {1.0f, 0.95f, 0.8f, 1.0f};
    tutorial.instructionText = &UiFactory::Label(container, "Instruction Text", Placement::At({0.5f, 0.5f}, {0.0f, 520.0f}, {1300.0f, 320.0f}), "",
                                                 look);

    auto& hand = Passive(UiFactory::Image(container, "Tutorial Pointer", Placement::At({0.5f, 0.5f}, {}, HandSize),
                                          Engine::SpriteLibrary::Get("ui/hand_tap")));
    auto& pointer = hand.Object().AddComponent<Tutorial::TutorialPointer>();
    pointer.pointerRect = hand.Object().GetComponent<Engine::RectTransform>();
    pointer.pointerImage = &hand;
    // The first sprite is the one the image was created with, so index 0 matches what is on
    // display at the start.
    pointer.pointerSprites = {Engine::SpriteLibrary::Get("ui/hand_tap"), Engine::SpriteLibrary::Get("ui/hand_press"),
                              Engine::SpriteLibrary::Get("ui/hand_point")};
    tutorial.tutorialPointer = &pointer;
    // Hides everything built under the container so far, including the click buffer, which has no
    // inactive flag of its own and therefore appears together with the container.
    container.SetActive(false);

    // This hint belongs to the battle setup, not to the tutorial container, so hiding the
    // container does not hide it and it needs its own inactive flag. Without a battle setup the
    // manager's field is left as it was.
    if (Engine::GameObject* setup = objects.battleSetupContainer.Get()) {
        auto& hint = UiFactory::Label(*setup, "Start Battle When Ready Text", Placement::At({0.5f, 0.0f}, {0.0f, 340.0f}, {1300.0f, 60.0f}),
                                      "TAP BATTLE WHEN YOU ARE READY", Style::Caption);
        hint.Object().SetActive(false);
        tutorial.startBattleWhenReadyText = &hint;
    }
    BuildSteps(tutorial, objects, placementArea);
}

}
