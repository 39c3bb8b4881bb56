/*
 * Gathers handles to scene objects in one component that is reached through Singleton's Instance.
 * The class neither fills nor checks them. If Instance finds no such component and creates one,
 * its handles start unset, so test what Get returns before using it, or go through Show, which
 * does that test itself.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace Core {

// The scene objects that managers reach, set when the scene is built.
class ObjectReferences : public Singleton<ObjectReferences> {
public:
    // ComponentReferences holds a hero handle too, typed as a component. The two are separate, so
    // setting one leaves the other as it was.
    Engine::Handle<Engine::GameObject> hero;
    // Typed as the camera because Utils::GetCameraBounds takes one; it wants a reference, so test
    // the handle first.
    Engine::Handle<Engine::Camera> mainCamera;
    // Units are spawned under this object's transform.
    Engine::Handle<Engine::GameObject> mainMapCanvas;
    Engine::Handle<Engine::GameObject> placementLine;
    Engine::Handle<Engine::GameObject> leftTopLimit;
    Engine::Handle<Engine::GameObject> rightBottomLimit;

    Engine::Handle<Engine::GameObject> battleSetupContainer;
    Engine::Handle<Engine::Button> goBackButton;
    Engine::Handle<Engine::Button> battleButton;
    Engine::Handle<Engine::Button> archerButton;
    Engine::Handle<Engine::Button> pawnButton;
    // Show on this handle switches the container object, while Show on catapultButton switches the
    // object that carries the button component.
    Engine::Handle<Engine::GameObject> catapultButtonContainer;
    Engine::Handle<Engine::Button> catapultButton;
    Engine::Handle<Engine::Button> deleteButton;
    // Held as a GameObject, unlike energyBarSlider, so a slider's value cannot be read or set
    // directly through this handle.
    Engine::Handle<Engine::GameObject> unitCapacitySlider;
    Engine::Handle<Engine::Text> capacityWarningText;
    Engine::Handle<Engine::GameObject> unitCapacityContainer;
    Engine::Handle<Engine::Text> unitCapacityText;
    Engine::Handle<Engine::GameObject> difficultyTextContainer;
    Engine::Handle<Engine::Text> difficultyText;

    Engine::Handle<Engine::GameObject> skillAreaContainer;
    Engine::Handle<Engine::Slider> energyBarSlider;
    Engine::Handle<Engine::Text> energyText;
    Engine::Handle<Engine::GameObject> grenadeButtonContainer;
    Engine::Handle<Engine::Button> grenadeButton;
    Engine::Handle<Engine::Image> grenadeButtonBlur;
    Engine::Handle<Engine::GameObject> fireVolleyButtonContainer;
    Engine::Handle<Engine::Button> fireVolleyButton;
    Engine::Handle<Engine::Image> fireVolleyButtonBlur;
    // "fem" is the catapult-volley skill.
    Engine::Handle<Engine::GameObject> femButtonContainer;
    Engine::Handle<Engine::Button> femButton;
    Engine::Handle<Engine::Image> femButtonBlur;
    // Unlike the three skill buttons above, this one has no blur image beside it.
    Engine::Handle<Engine::GameObject> adEnergyButtonContainer;
    Engine::Handle<Engine::Button> adEnergyButton;

    Engine::Handle<Engine::GameObject> coinTextContainer;
    // The wallet display.
    Engine::Handle<Engine::Text> coinText;
    Engine::Handle<Engine::GameObject> mainBottomTabContainer;
    Engine::Handle<Engine::Button> startButton;
    Engine::Handle<Engine::GameObject> mainMenuGroup;
    // The tab images are kept apart from these buttons, in ComponentReferences.
    Engine::Handle<Engine::Button> upgradesTabButton;
    Engine::Handle<Engine::Button> mainMenuTabButton;
    Engine::Handle<Engine::Button> bossTabButton;

    Engine::Handle<Engine::GameObject> winPanel;
    // Also a GameObject handle and not a Slider.
    Engine::Handle<Engine::GameObject> multiplierSlider;
    // The end panel's pictures that differ between defeat and victory are in ComponentReferences,
    // not in this group.
    Engine::Handle<Engine::Text> endGameTitle;
    Engine::Handle<Engine::Text> endGameCoinText;
    Engine::Handle<Engine::Text> earnMoreText;
    Engine::Handle<Engine::Text> killCountText;
    Engine::Handle<Engine::Button> continueButton;
    Engine::Handle<Engine::Button> multiplierClaimButton;
    Engine::Handle<Engine::Button> skipAdButton;
    // The many-coins picture, also where the claimed gold starts its flight; without gold, one coin and a word.
    Engine::Handle<Engine::GameObject> multipleCoinsImage;
    Engine::Handle<Engine::GameObject> singleCoinImage;
    Engine::Handle<Engine::Text> noCoinText;

    Engine::Handle<Engine::Button> settingsButton;
    // A Button, whereas the blur handles of the skills are Images.
    Engine::Handle<Engine::Button> backgroundBlurButton;
    Engine::Handle<Engine::GameObject> settingsPanel;
    Engine::Handle<Engine::Button> muteButton;
    Engine::Handle<Engine::Text> muteStatusText;
    Engine::Handle<Engine::Button> vibrationButton;
    Engine::Handle<Engine::Text> vibrationStatusText;
    // A different handle from mainMenuTabButton above, despite the similar name.
    Engine::Handle<Engine::Button> mainMenuButton;
};

}
