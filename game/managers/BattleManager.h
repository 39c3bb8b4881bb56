/*
 * Holds the state that links the button handlers to the touch handling: a selected template means
 * placing, the delete flag means removing, and neither means that touches do nothing. Capacity is
 * measured in unit weight, not in number of units, and must be set before the first placement. The
 * public list of units is shared with outside code, which has to keep it in step with the used
 * capacity.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Camera;
class Text;
}

namespace Characters {
class Unit;
}

namespace Managers {

// The set-up phase: touches on the lower battlefield place or delete the player's units within the
// level's unit capacity, and the battle button hands the placed army to the battle.
class BattleManager : public Core::Singleton<BattleManager> {
public:
    // The highest y at which a unit may stand; IsPlaceable sets no lower limit.
    float unitPlacementYLimit = -0.5f;
    float unitSpacing = 0.5f;
    float touchRadius = 0.5f;

    [[nodiscard]] bool BattleStarted() const { return _battleStarted; }
    int startBattleTryCount = 0;
    // Non-owning pointers that are dereferenced without a check, so remove an entry before
    // destroying its unit.
    std::vector<Characters::Unit*> playerUnits;
    Engine::Event<bool> OnBattleStatusChanged;

    void InitializeUnitCapacitySlider(int playerCapacity);
    void ResetUnitSlider();
    void SelectUnit(Engine::Button& clickedButton, std::shared_ptr<const Engine::Prefab> unitPrefab);
    void ToggleDeleteMode(Engine::Button& deleteButton);
    void DeselectCurrentButton();
    void StartBattle();
    [[nodiscard]] static bool IsPointerOverUIObject();

    [[nodiscard]] bool IsDeleteMode() const { return _isDeleteMode; }
    [[nodiscard]] int UsedCapacity() const { return _usedCapacity; }
    [[nodiscard]] int RemainingCapacity() const { return _unitCapacity - _usedCapacity; }
    [[nodiscard]] bool IsPlaceable(Engine::Vector3 position) const;
    void PlaceUnit(Engine::Vector3 position);
    void DeleteUnitAt(Engine::Vector3 position);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowCapacity();
    void ShakeText(Engine::Text& text);
    void FillRemainingCapacityWithPawns();
    [[nodiscard]] int TemplateWeight(const Engine::Prefab& prefab);

    bool _isFirstUnitPlacement = true;
    bool _isDeleteMode = false;
    bool _isFirstDeletion = true;
    Engine::Color _white{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _red{1.0f, 0.0f, 0.0f, 1.0f};
    bool _battleStarted = false;
    // True until the first deletion reported to the tutorial.
    bool _forTutorial = true;
    int _unitCapacity = 0;
    // Sum of the weights of placed units; PlaceUnit adds to it and DeleteUnitAt subtracts.
    int _usedCapacity = 0;
    std::shared_ptr<const Engine::Prefab> _selectedUnitPrefab;
    Engine::Handle<Engine::Camera> _mainCamera;
    // A handle, so a destroyed button reads as null.
    Engine::Handle<Engine::Button> _currentlySelectedButton;
    Engine::Color _defaultButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _selectedButtonColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Vector3 _inputPosition{0.0f, 0.0f, 0.0f};
    // Template weights, read once per template from a never-activated instance.
    std::map<const Engine::Prefab*, int> _templateWeights;
};

}
