/*
 * Turns touches made during set-up into placed or deleted units and, at a press of the battle
 * button, enables those units and moves the game to its battle state. Start wires the buttons to
 * SelectUnit, ToggleDeleteMode and StartBattle; the first two choose a mode, and Update applies
 * that mode to the first touch. Placing and deleting both change playerUnits and _usedCapacity
 * together and redraw the display through ShowCapacity. InitializeUnitCapacitySlider has to run
 * before any placement, since the capacity starts at 0 and PlaceUnit refuses every unit while it
 * stays there.
 */
#include "game/managers/BattleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UnitManager.h"
#include "game/tutorial/TutorialManager.h"

#include <array>
#include <charconv>
#include <string>

namespace Managers {
namespace {

using Core::Enums;
constexpr float CueVolume = 0.7f;

void Play(Enums::Sound sound)
{
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound, CueVolume, false);
    }
}

// A true result also proves that the tutorial manager exists, which is why callers use Instance()
// without a null check right after it.
bool TutorialActive()
{
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    return tutorial != nullptr && tutorial->tutorialActive;
}

Engine::Slider* CapacitySlider()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    Engine::GameObject* object = objects != nullptr ? objects->unitCapacitySlider.Get() : nullptr;
    return object != nullptr ? object->GetComponent<Engine::Slider>() : nullptr;
}

// Shortest round-trip form, whole amounts without a decimal point, the same under every locale.
std::string PlainNumber(double value)
{
    // The longest shortest-form double takes 24 characters, so 32 always suffice and the error
    // code needs no check. The text is not null-terminated, hence the construction from a pointer
    // range.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

void Tint(Engine::Button& button, Engine::Color color)
{
    if (Engine::Graphic* image = button.TargetGraphic()) {
        image->SetColor(color);
    }
}

}

void BattleManager::Awake()
{
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        _mainCamera = objects->mainCamera;
    }
}

void BattleManager::Start()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (objects == nullptr || prefabs == nullptr) {
        return;
    }
    // Awake may have run before the object references existed, so the camera is looked up again
    // here if it is still unset.
    if (!_mainCamera) {
        _mainCamera = objects->mainCamera;
    }
    if (Engine::Button* battle = objects->battleButton.Get()) {
        battle->onClick.AddListener([this] { StartBattle(); });
    }
    // The template is captured as a shared pointer, so the listener keeps it alive. PlaceUnit
    // later compares that same pointer with the prefab references to choose a sound, so a copy of
    // the template would not match there.
    const auto bindUnit = [this](const Engine::Handle<Engine::Button>& handle, std::shared_ptr<const Engine::Prefab> prefab) {
        if (Engine::Button* button = handle.Get()) {
            button->onClick.AddListener([this, button, prefab] { SelectUnit(*button, prefab); });
        }
    };
    bindUnit(objects->pawnButton, prefabs->pawnPrefab);
    bindUnit(objects->archerButton, prefabs->archerPrefab);
    bindUnit(objects->catapultButton, prefabs->catapultPrefab);
    if (Engine::Button* deleteButton = objects->deleteButton.Get()) {
        deleteButton->onClick.AddListener([this, deleteButton] { ToggleDeleteMode(*deleteButton); });
    }
}

// Polls the touch instead of waiting for a tap: the touch phase is not examined, so a finger that
// stays down acts again on each frame. While placing, the spacing test in IsPlaceable keeps a
// resting finger from stacking units on one point, and a dragged finger leaves a row of them.
void BattleManager::Update()
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    const GameManager::GameState state = game->CurrentState();
    if (state != GameManager::GameState::Setup && state != GameManager::GameState::BossSetup) {
        return;
    }
    if (Engine::Input::TouchCount() == 0) {
        return;
    }
    // The UI test asks about this very touch, so a finger on a button never also places a unit.
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (Engine::EventSystem::IsPointerOverUI(touch.fingerId)) {
        return;
    }
    const Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) {
        return;
    }
    _inputPosition = camera->ScreenToWorldPoint(touch.position);
    // Distances to units are measured in three dimensions, so the camera's depth must be removed
    // or it would count towards spacing and touch radius.
    _inputPosition.z = 0.0f;
    // A selected template and delete mode exclude each other, because SelectUnit clears the flag
    // and ToggleDeleteMode clears the template. A touch on an unplaceable point in placing mode
    // therefore does nothing.
    if (_selectedUnitPrefab && IsPlaceable(_inputPosition)) {
        PlaceUnit(_inputPosition);
    } else if (_isDeleteMode) {
        DeleteUnitAt(_inputPosition);
    }
}

bool BattleManager::IsPointerOverUIObject()
{
    return Engine::EventSystem::IsPointerOverUI();
}

// The x bounds and the y limit are themselves allowed, and so is a distance of exactly
// unitSpacing. With a spacing of 0.5 and a unit at (0, -2), the point (0.5, -2) is free while
// (0.25, -2) is refused. Each listed pointer is dereferenced, so a unit has to leave playerUnits
// before it is destroyed.
bool BattleManager::IsPlaceable(Engine::Vector3 position) const
{
    if (position.y > unitPlacementYLimit || position.x < -3.0f || position.x > 3.0f) {
        return false;
    }
    for (const Characters::Unit* unit : playerUnits) {
        if ((unit->GetTransform().Position() - position).Magnitude() < unitSpacing) {
            return false;
        }
    }
    return true;
}

// Finds the weight before anything is placed, so that PlaceUnit can refuse a unit without creating
// it on the field. The cache is keyed by the template's address, so a later change to the same
// template's weight is not noticed.
int BattleManager::TemplateWeight(const Engine::Prefab& prefab)
{
    const auto known = _templateWeights.find(&prefab);
    if (known != _templateWeights.end()) {
        return known->second;
    }
    // The flag is cleared on a copy because the shared template must stay active for real
    // placements.
    Engine::Prefab dormant = prefab;
    dormant.activeByDefault = false;
    Engine::GameObject& probe = Engine::Instantiate(dormant);
    const Characters::Unit* unit = probe.GetComponent<Characters::Unit>();
    // A template without a Unit counts as 1, which lets PlaceUnit carry on to the point where it
    // logs the missing component.
    const int weight = unit != nullptr ? unit->unitWeight : 1;
    Engine::Destroy(&probe);
    _templateWeights.emplace(&prefab, weight);
    return weight;
}

// Checks capacity but not position; callers run IsPlaceable first. A refused or faulty template
// leaves playerUnits and _usedCapacity unchanged.
void BattleManager::PlaceUnit(Engine::Vector3 position)
{
    if (!_selectedUnitPrefab) {
        return;
    }
    const Engine::Prefab& prefab = *_selectedUnitPrefab;
    const int weight = TemplateWeight(prefab);
    // With a capacity of 10 and 9 used, a weight of 1 gives 10 and fits, while a weight of 2 gives
    // 11 and is refused. The first test also turns away a weightless unit once the capacity is
    // full.
    if (_usedCapacity >= _unitCapacity || _usedCapacity + weight > _unitCapacity) {
        const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
        if (Engine::Text* counter = objects != nullptr ? objects->unitCapacityText.Get() : nullptr) {
            counter->SetColor(_red);
            ShakeText(*counter);
        }
        return;
    }
    // The sound for the particular unit type plays once per press of a unit button, as SelectUnit
    // sets the flag again; the general placement sound below plays for every unit.
    if (_isFirstUnitPlacement) {
        _isFirstUnitPlacement = false;
        if (const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance()) {
            if (_selectedUnitPrefab == prefabs->pawnPrefab) {
                Play(Enums::Sound::PawnPlacement);
            } else if (_selectedUnitPrefab == prefabs->archerPrefab) {
                Play(Enums::Sound::ArcherPlacement);
            } else if (_selectedUnitPrefab == prefabs->catapultPrefab) {
                Play(Enums::Sound::CatapultPlacement);
            }
        }
    }
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    Engine::GameObject* canvas = objects != nullptr ? objects->mainMapCanvas.Get() : nullptr;
    Engine::GameObject& placed = Engine::Instantiate(prefab, position, 0.0f, canvas != nullptr ? &canvas->GetTransform() : nullptr);
    Play(Enums::Sound::UnitPlacement);
    placed.GetTransform().SetPosition(position);
    auto* unit = placed.GetComponent<Characters::Unit>();
    if (unit == nullptr) {
        Engine::Log::Error("Template " + prefab.name + " has no Unit component; it cannot be placed.");
        Engine::Destroy(&placed);
        return;
    }
    unit->isPlayerUnit = true;
    // The unit stands idle during set-up; StartBattle enables everything in playerUnits.
    unit->SetEnabled(false);
    _usedCapacity += unit->unitWeight;
    ShowCapacity();
    playerUnits.push_back(unit);
    // The tutorial receives the total used capacity, not this unit's weight, so the call has to
    // follow the addition above.
    if (TutorialActive()) {
        Tutorial::TutorialManager::Instance()->OnUnitPlaced(_usedCapacity);
    }
}

// Removes at most one unit per call: the first in list order that lies closer than touchRadius,
// which need not be the nearest one. A touch that hits nothing changes nothing.
void BattleManager::DeleteUnitAt(Engine::Vector3 position)
{
    for (auto it = playerUnits.begin(); it != playerUnits.end(); ++it) {
        Characters::Unit* unit = *it;
        if ((unit->GetTransform().Position() - position).Magnitude() >= touchRadius) {
            continue;
        }
        if (_isFirstDeletion) {
            _isFirstDeletion = false;
            Play(Enums::Sound::Deletion);
        }
        _usedCapacity -= unit->unitWeight;
        ShowCapacity();
        // Erasing invalidates the iterator, so the unit pointer was copied beforehand and the loop
        // is left by the return below. The entry goes before the object is destroyed, so the list
        // never holds a dead unit.
        playerUnits.erase(it);
        Engine::Destroy(&unit->Object());
        // The tutorial hears of one deletion only; the flag is not raised again here.
        if (TutorialActive() && _forTutorial) {
            _forTutorial = false;
            Tutorial::TutorialManager::Instance()->OnUnitDeleted();
        }
        return;
    }
}

// The text counts down while the slider fills up: with a capacity of 10 and 3 used, the text shows
// 7 and the slider stands at 3.
void BattleManager::ShowCapacity()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (Engine::Text* counter = objects != nullptr ? objects->unitCapacityText.Get() : nullptr) {
        counter->SetText(std::to_string(_unitCapacity - _usedCapacity));
    }
    if (Engine::Slider* slider = CapacitySlider()) {
        slider->SetValue(static_cast<float>(_usedCapacity));
    }
}

void BattleManager::ShakeText(Engine::Text& text)
{
    Engine::Transform& transform = text.GetTransform();
    // Repeated refusals can arrive while a shake is still running. Stopping it and restoring the
    // scale to 1 keeps the new shake from starting at a distorted size.
    Engine::Tweens::Kill(text.Object());
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The text may be destroyed before the half second is over, so the callback holds a handle and
    // checks it instead of keeping the reference.
    Engine::Handle<Engine::Text> handle(&text);
    const Engine::Color white = _white;
    Engine::Tweens::ShakeScale(transform, 0.5f, {0.1f, 0.1f, 0.1f}, 10, 0.0f, true).OnComplete([handle, white] {
        if (Engine::Text* shaken = handle.Get()) {
            shaken->SetColor(white);
        }
    });
}

// Sets the limit that PlaceUnit checks against. It leaves _usedCapacity alone; ResetUnitSlider is
// the method that returns that to 0.
void BattleManager::InitializeUnitCapacitySlider(int playerCapacity)
{
    if (Engine::Slider* slider = CapacitySlider()) {
        slider->SetValue(0.0f);
        slider->maxValue = static_cast<float>(playerCapacity);
    }
    _unitCapacity = playerCapacity;
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (Engine::Text* counter = objects != nullptr ? objects->unitCapacityText.Get() : nullptr) {
        counter->SetText(std::to_string(_unitCapacity));
    }
}

void BattleManager::ResetUnitSlider()
{
    _usedCapacity = 0;
    if (Engine::Slider* slider = CapacitySlider()) {
        slider->maxValue = static_cast<float>(_unitCapacity);
    }
    ShowCapacity();
}

void BattleManager::SelectUnit(Engine::Button& clickedButton, std::shared_ptr<const Engine::Prefab> unitPrefab)
{
    Play(Enums::Sound::ButtonClick);
    if (GameManager* game = GameManager::Instance()) {
        game->DoVibrateLight();
    }
    // Set before the early return, so pressing the already selected button keeps the selection but
    // lets the unit's own sound play again on the next placement.
    _isFirstUnitPlacement = true;
    if (_currentlySelectedButton.Get() == &clickedButton) {
        return;
    }
    // Must come before the assignments below, because it clears the selected button and template.
    DeselectCurrentButton();
    _currentlySelectedButton = &clickedButton;
    Tint(clickedButton, _selectedButtonColor);
    _selectedUnitPrefab = std::move(unitPrefab);
    _isDeleteMode = false;
}

void BattleManager::ToggleDeleteMode(Engine::Button& deleteButton)
{
    // Read before the deselection, which empties the handle. A second press on the delete button
    // thus only switches the mode off, whereas a second press on a unit button keeps its unit
    // selected.
    const bool wasSelected = _currentlySelectedButton.Get() == &deleteButton;
    DeselectCurrentButton();
    if (wasSelected) {
        return;
    }
    _currentlySelectedButton = &deleteButton;
    Tint(deleteButton, _selectedButtonColor);
    _isDeleteMode = true;
    _isFirstDeletion = true;
    Play(Enums::Sound::ButtonClick);
}

void BattleManager::DeselectCurrentButton()
{
    if (Engine::Button* selected = _currentlySelectedButton.Get()) {
        Tint(*selected, _defaultButtonColor);
    }
    // The mode is cleared even when the handle is empty, so a destroyed button cannot leave its
    // template or delete mode active.
    _currentlySelectedButton = nullptr;
    _selectedUnitPrefab = nullptr;
    _isDeleteMode = false;
}

void BattleManager::StartBattle()
{
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    // A press that reaches the button outside set-up (a stale tap, a second press) must not restart a battle.
    const GameManager::GameState state = game->CurrentState();
    if (state != GameManager::GameState::Setup && state != GameManager::GameState::BossSetup) {
        return;
    }
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (TutorialActive()) {
        Engine::Text* warning = objects != nullptr ? objects->capacityWarningText.Get() : nullptr;
        // During the tutorial, a press with capacity left over only warns, until the count reaches
        // the limit. With a limit of 2, the first two presses warn and the third fills the
        // remaining capacity and starts the battle.
        if (_usedCapacity < _unitCapacity && startBattleTryCount < Core::NumericConstants::StartBattleWarningLimit) {
            if (warning != nullptr) {
                warning->Object().SetActive(true);
                warning->SetColor(_red);
                ShakeText(*warning);
            }
            ++startBattleTryCount;
            return;
        }
        FillRemainingCapacityWithPawns();
        if (warning != nullptr) {
            warning->Object().SetActive(false);
        }
        _battleStarted = true;
        if (SaveManager* saves = SaveManager::Instance()) {
            saves->SaveTutorialState(Tutorial::TutorialManager::Instance()->GetTutorialState());
        }
        OnBattleStatusChanged.Raise(true);
    }
    Play(Enums::Sound::ButtonClick);
    // Uses the state read on entry, which tells whether this set-up leads to a boss battle or an
    // ordinary one.
    game->ChangeGameState(state == GameManager::GameState::BossSetup ? GameManager::GameState::BossBattle : GameManager::GameState::Battle);
    if (Engine::Text* coins = objects != nullptr ? objects->coinText.Get() : nullptr) {
        coins->SetText(PlainNumber(game->EachLevelCurrency()));
    }
    if (Engine::GameObject* hero = objects != nullptr ? objects->hero.Get() : nullptr) {
        hero->GetTransform().SetPosition({0.0f, -4.6f, 0.0f});
    }
    if (UnitManager* units = UnitManager::Instance()) {
        units->CheckSkillAvailability();
    }
    if (EnergyManager* energy = EnergyManager::Instance()) {
        energy->CheckButtonInteractable();
    }
    for (Characters::Unit* unit : playerUnits) {
        unit->SetEnabled(true);
    }
}

// Spends leftover capacity on pawns at random points, going through IsPlaceable and PlaceUnit like
// a touch does. With 10 capacity and 7 used, it aims for 3 accepted points.
void BattleManager::FillRemainingCapacityWithPawns()
{
    const int toAdd = _unitCapacity - _usedCapacity;
    if (toAdd <= 0) {
        return;
    }
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (prefabs == nullptr || !prefabs->pawnPrefab) {
        return;
    }
    // Sets the template directly because PlaceUnit reads it from this member; going through
    // SelectUnit would need a button and would play its click.
    _selectedUnitPrefab = prefabs->pawnPrefab;
    int accepted = 0;
    // Draws come from the game's one seeded source: a generator seeded afresh per draw repeats its point.
    for (int draw = 0; draw < Core::NumericConstants::RandomFillAttemptLimit && accepted < toAdd; ++draw) {
        // The points are whole numbers inside the default placement bounds, so with the default
        // spacing a draw fails only when a unit is already at or near that point. The attempt
        // limit ends the loop on a crowded field, which may leave capacity unused.
        const Engine::Vector3 position{static_cast<float>(Engine::Random::Range(-3, 3)),
                                       static_cast<float>(Engine::Random::Range(-5, -1)), 0.0f};
        if (IsPlaceable(position)) {
            PlaceUnit(position);
            ++accepted;
        }
    }
}

}
