/*
 * Carries the steps that levels share: binding the buttons, filling the end panel, paying out
 * gold, the settings pause and clearing up. Button clicks go through overridable handlers whose
 * defaults call BaseContinue, BaseClaim or BaseSkip, and these finish in UnsetupLevel. That method
 * restores the hero, map and battle state and unbinds the buttons, so AddButtonListeners is needed
 * again before the next level. Almost everything is reached through singletons looked up on the
 * spot, and a step whose singleton is absent is mostly skipped.
 */
#include "game/systems/BaseLevelManager.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Hero.h"
#include "game/characters/HpBar.h"
#include "game/characters/Unit.h"
#include "game/core/Utils.h"
#include "game/core/Visibility.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UnitManager.h"
#include "game/multiplier/MultiplierSlider.h"
#include "game/systems/CoinAnimSystem.h"
#include "game/systems/MapSpawner.h"

#include <functional>
#include <string>
#include <vector>

namespace Systems {
namespace {

using Managers::GameManager;

// Where ResetHeroTransform puts the hero when a level is cleared.
constexpr Engine::Vector3 HeroRestPosition{0.0f, -3.0f, 0.0f};
// Seconds between the end of the coin animation and the change of game state.
constexpr double AfterCoinsDelay = 0.2;

// Adds to the listeners already there, so binding twice without clearing makes one click run the
// action twice. An unset button is ignored.
void Bind(const Engine::Handle<Engine::Button>& handle, std::function<void()> listener)
{
    if (Engine::Button* button = handle.Get()) {
        button->onClick.AddListener(std::move(listener));
    }
}

void ClearListeners(const Engine::Handle<Engine::Button>& handle)
{
    if (Engine::Button* button = handle.Get()) {
        button->onClick.RemoveAllListeners();
    }
}

void SaveWallet()
{
    if (Managers::SaveManager* save = Managers::SaveManager::Instance()) {
        save->SaveCurrency();
    }
}

void RefreshWalletLabel()
{
    if (GameManager* game = GameManager::Instance()) {
        game->SetMainMenuText();
    }
}

// Leaves the picture as it is when the image is unset or the list is too short for the index.
void SetImage(const Engine::Handle<Engine::Image>& image, const std::vector<Engine::SpriteRef>& images, std::size_t index)
{
    if (Engine::Image* target = image.Get(); target != nullptr && index < images.size()) {
        target->SetSprite(images[index]);
    }
}

// Null when the references are absent, the handle is empty or what it holds is not a Unit; callers
// have to test for it.
Characters::Unit* HeroUnit()
{
    Core::ComponentReferences* components = Core::ComponentReferences::Instance();
    return components != nullptr ? dynamic_cast<Characters::Unit*>(components->heroUnit.Get()) : nullptr;
}

}

void BaseLevelManager::AddButtonListeners()
{
    // Clearing first lets this be called repeatedly and still leave one listener on each of these
    // buttons.
    RemoveButtonListeners();
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    // The listeners hold a handle and ask it at each click instead of keeping a raw pointer, so
    // they can do nothing once the level manager is gone.
    Engine::Handle<BaseLevelManager> self(this);
    // Through the virtual slots, so that the level creator's own steps run.
    Bind(objects->continueButton, [self] {
        if (BaseLevelManager* level = self.Get()) {
            level->OnContinueClicked();
        }
    });
    Bind(objects->multiplierClaimButton, [self] {
        if (BaseLevelManager* level = self.Get()) {
            level->OnMultiplierClaimClicked();
        }
    });
    Bind(objects->skipAdButton, [self] {
        if (BaseLevelManager* level = self.Get()) {
            level->OnSkipAdClicked();
        }
    });
    // This and the energy button act on managers alone, so they need no handle to the level.
    Bind(objects->fireVolleyButton, [] {
        if (Managers::UnitManager* units = Managers::UnitManager::Instance()) {
            units->TryThrowFire();
        }
    });
    Bind(objects->settingsButton, [self] {
        if (BaseLevelManager* level = self.Get()) {
            level->SettingsButtonOnclick();
        }
    });
    Bind(objects->backgroundBlurButton, [] { SettingsOnExit(); });
    Bind(objects->adEnergyButton, [] {
        if (Managers::EnergyManager* energy = Managers::EnergyManager::Instance()) {
            energy->AdEnergy();
        }
    });
}

// Strips every listener from these buttons, including those added elsewhere. The list has to match
// the buttons bound in AddButtonListeners; one added only there would gather another listener with
// each level.
void BaseLevelManager::RemoveButtonListeners()
{
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    for (const Engine::Handle<Engine::Button>* button :
         {&objects->continueButton, &objects->multiplierClaimButton, &objects->skipAdButton, &objects->fireVolleyButton,
          &objects->settingsButton, &objects->backgroundBlurButton, &objects->adEnergyButton}) {
        ClearListeners(*button);
    }
}

// Leaves the end panel without a payout: the level's gold is reset and not credited here. The
// wallet is saved and its label redrawn before the level is cleared.
void BaseLevelManager::BaseContinue()
{
    Managers::SoundManager::PlayButtonClick();
    if (GameManager* game = GameManager::Instance()) {
        game->ResetEachLevelCurrency();
    }
    SaveWallet();
    RefreshWalletLabel();
    UnsetupLevel();
}

// Fixes the multiplied gold in the slider but credits nothing itself; the crediting is done in
// PayOut. The level's gold is not reset here either, unlike in BaseContinue.
void BaseLevelManager::BaseClaim()
{
    Managers::SoundManager::PlayButtonClick();
    if (Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        Core::Show(objects->coinTextContainer, true);
    }
    if (Multiplier::MultiplierSlider* slider = Multiplier::MultiplierSlider::Instance()) {
        slider->ClaimMultiplier();
    }
    SaveWallet();
    RefreshWalletLabel();
    UnsetupLevel();
}

// Moves the skip cycle on by one and clears the level. The multiplier is not claimed, so
// goldEarned is left untouched.
void BaseLevelManager::BaseSkip()
{
    if (Multiplier::MultiplierSlider* slider = Multiplier::MultiplierSlider::Instance()) {
        slider->IncrementAdSkipCount();
    }
    Managers::SoundManager::PlayButtonClick();
    if (Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        Core::Show(objects->coinTextContainer, true);
    }
    SaveWallet();
    UnsetupLevel();
    RefreshWalletLabel();
}

// Switches the end panel between two sets. With gold earned it shows the slider, the coin pile and
// the amount; without, the continue button, the single coin and the no-coin text.
void BaseLevelManager::ShowEndPanelGold(bool earned)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    Core::Show(objects->multiplierSlider, earned);
    Core::Show(objects->multipleCoinsImage, earned);
    Core::Show(objects->endGameCoinText, earned);
    Core::Show(objects->continueButton, !earned);
    Core::Show(objects->singleCoinImage, !earned);
    Core::Show(objects->noCoinText, !earned);
}

void BaseLevelManager::ShowEndPanelResult(bool won, const std::string& title, double coins)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects != nullptr) {
        if (Engine::Text* label = objects->endGameTitle.Get()) {
            label->SetText(title);
        }
        if (Engine::Text* label = objects->endGameCoinText.Get()) {
            // The amount is turned into a whole number before it is formatted.
            label->SetText(Core::Utils::FormatCurrency(Core::Utils::ToInt64(coins)));
        }
        if (Engine::Text* kills = objects->killCountText.Get()) {
            const Managers::UnitManager* units = Managers::UnitManager::Instance();
            // Shows 0 kills when there is no unit manager to ask.
            kills->SetText(std::to_string(units != nullptr ? units->killCount : 0));
        }
    }
    if (const Core::ComponentReferences* components = Core::ComponentReferences::Instance()) {
        // The pictures lie in pairs, lost before won, for background, top and cap. A win takes
        // entries 1, 3 and 5, a loss 0, 2 and 4.
        const std::size_t first = won ? 1 : 0;
        SetImage(components->endPanelBackgroundEffect, components->bgImages, first);
        SetImage(components->endPanelTopImage, components->bgImages, first + 2);
        SetImage(components->endPanelCapImage, components->bgImages, first + 4);
    }
}

// Hands over the amount first, then lets the coins fly, and only then resets the level's gold and
// changes the state. The amount is passed in, so the later reset cannot alter it.
Engine::Task<void> BaseLevelManager::PayOut(double amount, GameManager::GameState endState)
{
    GameManager* game = GameManager::Instance();
    if (game != nullptr) {
        // Done before the first wait, so the credit does not depend on the animation running to
        // its end.
        game->AddCurrency(amount, true);
    }
    if (CoinAnimSystem* coins = CoinAnimSystem::Instance()) {
        const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
        const Engine::GameObject* image = objects != nullptr ? objects->multipleCoinsImage.Get() : nullptr;
        const auto* start = image != nullptr ? image->GetComponent<Engine::RectTransform>() : nullptr;
        // Without a coin image the coins start from the zero position.
        const Engine::Vector3 from = start != nullptr ? start->Position() : Engine::Vector3{};
        // The state change below waits for this animation; with no coin system only the short
        // pause remains.
        co_await coins->SpawnCreditedCoinsAtPosition(from, amount);
    }
    Engine::Wait settle = Engine::WaitForSeconds(AfterCoinsDelay).BoundTo(this);
    co_await settle;
    // Looked up afresh, as the pointer from before the waits may no longer be valid.
    if ((game = GameManager::Instance()) != nullptr) {
        game->ResetEachLevelCurrency();
        game->ChangeGameState(endState);
    }
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        Core::Show(objects->multiplierSlider, false);
    }
}

// Replaces whatever the back button did before, so only the latest listener runs.
void BaseLevelManager::BindBackButton(std::function<void()> listener)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    Engine::Button* back = objects != nullptr ? objects->goBackButton.Get() : nullptr;
    if (back == nullptr) {
        return;
    }
    back->onClick.RemoveAllListeners();
    back->onClick.AddListener(std::move(listener));
}

// This handler and the next two are the defaults behind the panel's buttons. A level that
// overrides one can add its own steps and still call the shared Base method.
void BaseLevelManager::OnContinueClicked() { BaseContinue(); }

void BaseLevelManager::OnMultiplierClaimClicked() { BaseClaim(); }

void BaseLevelManager::OnSkipAdClicked() { BaseSkip(); }

// Pauses the game and opens the settings panel. SettingsOnExit and QuitToMainMenu are the two ways
// out, and both set the time scale back to 1.
void BaseLevelManager::SettingsButtonOnclick()
{
    Managers::SoundManager::PlayButtonClick();
    // At scale 0 scaled time stands still, so movement reckoned from the frame time stops while
    // the panel is open.
    Engine::Time::SetTimeScale(0.0f);
    if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
        sounds->PauseAllSounds();
    }
    if (GameManager* game = GameManager::Instance()) {
        game->ShowSettingsLabels();
    }
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    Core::Show(objects->settingsPanel, true);
    Core::Show(objects->backgroundBlurButton, true);
    // SettingsOnExit strips this button's listeners, so the binding made by AddButtonListeners
    // does not outlast the first closing.
    Bind(objects->backgroundBlurButton, [] { SettingsOnExit(); });
    Engine::Handle<BaseLevelManager> self(this);
    Bind(objects->mainMenuButton, [self] {
        if (BaseLevelManager* level = self.Get()) {
            level->QuitToMainMenu();
        }
    });
}

// Closes the panel and lets the game run on. It uses no level, so the blur button can call it
// without a handle.
void BaseLevelManager::SettingsOnExit()
{
    // Time and sound return before the references are tested, so their absence cannot leave the
    // game frozen.
    Engine::Time::SetTimeScale(1.0f);
    if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
        sounds->ResumeAllSounds();
    }
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    // The panel's own buttons are unbound at closing, since they are given listeners anew for each
    // opening.
    for (const Engine::Handle<Engine::Button>* button :
         {&objects->backgroundBlurButton, &objects->muteButton, &objects->vibrationButton, &objects->mainMenuButton}) {
        ClearListeners(*button);
    }
    Core::Show(objects->settingsPanel, false);
    Core::Show(objects->backgroundBlurButton, false);
}

// Abandons the running level from the settings panel. The units go first, then the level is
// cleared, and the state changes to the main menu only at the end, when hero, energy and gold have
// been reset.
void BaseLevelManager::QuitToMainMenu()
{
    Engine::Time::SetTimeScale(1.0f);
    // Comes before the click sound, which would otherwise be cut off with the rest.
    StopAllSounds();
    Managers::SoundManager::PlayButtonClick();
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects != nullptr) {
        Core::Show(objects->settingsPanel, false);
        Core::Show(objects->backgroundBlurButton, false);
    }
    DestroyRegisteredUnitsButHero();
    // Through the virtual slot: the level creator that opened the panel unsets its own level.
    UnsetupLevel();
    if (Managers::EnergyManager* energy = Managers::EnergyManager::Instance()) {
        energy->ResetEnergy();
    }
    // Follows UnsetupLevel, which may have made a new hero. White takes away any tint left on the
    // sprite by the fight.
    if (Core::ComponentReferences* components = Core::ComponentReferences::Instance(); components != nullptr && components->hero) {
        if (Engine::SpriteRenderer* sprite = components->heroSpriteRenderer.Get()) {
            sprite->SetColor(Engine::Color::White());
        }
        ResetHeroHealth();
    }
    if (CoinAnimSystem* coins = CoinAnimSystem::Instance()) {
        coins->isMainMenuClicked = true;
    }
    if (GameManager* game = GameManager::Instance()) {
        // The unfinished level's gold is dropped, not paid out.
        game->ResetEachLevelCurrency();
        game->SetMainMenuText();
        game->ChangeGameState(GameManager::GameState::MainMenu);
    }
}

// Clears the field of everything registered. Arrows and grenades register their transforms too, so
// those still in flight go along with the units.
void BaseLevelManager::DestroyRegisteredUnitsButHero()
{
    const Managers::OrvexCastManager* registry = Managers::OrvexCastManager::Instance();
    if (registry == nullptr) {
        return;
    }
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::GameObject* hero = objects != nullptr ? objects->hero.Get() : nullptr;
    for (const Managers::ManagedUnit& unit : registry->ManagedUnits) {
        // The hero is spared because it is carried over from level to level. If its reference is
        // empty, nothing is exempt.
        if (unit.transform != nullptr && &unit.transform->Object() != hero) {
            Engine::Destroy(&unit.transform->Object());
        }
    }
}

void BaseLevelManager::ChangeState(GameManager::GameState state)
{
    if (GameManager* game = GameManager::Instance()) {
        game->ChangeGameState(state);
    }
}

// Gives the running level's gold before any multiplier, or 0 without a game manager.
double BaseLevelManager::LevelGold()
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->EachLevelCurrency() : 0.0;
}

void BaseLevelManager::UnsetupLevel()
{
    // Has to come before ResetHeroTransform, which does nothing when there is no hero to place.
    RecreateHeroIfNeeded();
    ResetHeroTransform();
    ClearMainMapCanvas();
    ResetBattleManager();
    // From here on the level's buttons do nothing until AddButtonListeners runs again.
    RemoveButtonListeners();
}

void BaseLevelManager::RecreateHeroIfNeeded()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr || !objects->hero) {
        RecreateHero();
    }
}

// Makes a hero from the template and points the shared references at it and its parts. Without a
// template it logs an error and leaves the references as they were.
void BaseLevelManager::RecreateHero()
{
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (prefabs == nullptr || !prefabs->heroPrefab) {
        Engine::Log::Error("Hero prefab not found. The hero cannot be recreated.");
        return;
    }
    Engine::GameObject& hero = Engine::Instantiate(*prefabs->heroPrefab, {0.0f, 0.0f, 0.0f});
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    Core::ComponentReferences* components = Core::ComponentReferences::Instance();
    if (objects != nullptr) {
        objects->hero = &hero;
    }
    if (components != nullptr) {
        components->hero = hero.GetComponent<Characters::Hero>();
        auto* unit = hero.GetComponent<Characters::Unit>();
        // ResetHeroHealth finds the hero through this reference, so a new hero's health can be
        // filled only once it is set.
        components->heroUnit = unit;
        if (unit != nullptr) {
            // Marks the new unit as the hero and links its health bar, which ResetHeroHealth
            // redraws.
            unit->unitType = Characters::Unit::UnitType::Hero;
            unit->hpBar = hero.GetComponentInChildren<Characters::HpBar>(true);
        }
        components->heroSpriteRenderer = hero.GetComponentInChildren<Engine::SpriteRenderer>(true);
    }
    if (objects == nullptr || !objects->hero) {
        Engine::Log::Error("The hero component could not be obtained.");
        return;
    }
    if (Managers::UnitManager* units = Managers::UnitManager::Instance()) {
        // Cleared only after the new hero is known to be referenced; on the error paths above the
        // flag keeps its value.
        units->isHeroDead = false;
    }
}

void BaseLevelManager::ResetHeroTransform()
{
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    Engine::GameObject* hero = objects != nullptr ? objects->hero.Get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    Engine::Transform& transform = hero->GetTransform();
    // The parent is set before position and rotation, so the values written last are the ones that
    // stand, whatever the change of parent does.
    transform.SetParent(MapSpawner::MapTransform());
    transform.SetPosition(HeroRestPosition);
    transform.SetRotation(0.0f);
    ResetHeroHealth();
}

void BaseLevelManager::ResetHeroHealth()
{
    Characters::Unit* hero = HeroUnit();
    if (hero == nullptr) {
        return;
    }
    // Health is filled before the bar is redrawn, since the bar is handed the new figure. A hero
    // without a bar is healed all the same.
    hero->currentHealth = hero->maxHealth;
    if (Characters::HpBar* bar = hero->hpBar.Get()) {
        bar->UpdateHealthBar(hero->currentHealth, hero->maxHealth);
    }
}

// Empties the list of player units and resets the unit slider and the selected button, so the next
// battle does not start with leftovers from this one.
void BaseLevelManager::ResetBattleManager()
{
    Managers::BattleManager* battle = Managers::BattleManager::Instance();
    if (battle == nullptr) {
        return;
    }
    battle->playerUnits.clear();
    battle->ResetUnitSlider();
    battle->DeselectCurrentButton();
}

void BaseLevelManager::StopAllSounds()
{
    if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
        sounds->StopAllSounds();
    }
}

}
