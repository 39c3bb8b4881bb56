/*
 * Builds one upgrade card from a group's data. The title and picture are set first, then the item
 * keys are collected in the group's own order, and one row is created from the template for each
 * key up to the limit. Each row is registered with the grid manager and then initialized with its
 * group and key, after which it looks after itself.
 */
#include "game/ui/UpgradeItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/references/SpriteDictionary.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/managers/UpgradeGroup.h"
#include "game/ui/UiTemplates.h"
#include "game/ui/UpgradeContainer.h"

#include <algorithm>

namespace UI {

void UpgradeItemUI::Initialize(const Managers::UpgradeGroup& group)
{
    _groupId = group.ID;
    if (Engine::Text* label = groupText.Get()) {
        label->SetText(group.Name);
    }
    if (Engine::Image* picture = upgradeClassImage.Get()) {
        if (const Core::SpriteDictionary* sprites = Core::SpriteDictionary::Instance()) {
            picture->SetSprite(sprites->GetSprite(group.ID));
        }
    }
    for (const auto& item : group.Upgrades) {
        _myKeys.push_back(item.first);
    }
    Managers::UpgradeGridManager* grid = Managers::UpgradeGridManager::Instance();
    Engine::GameObject* rows = upgradeGroup.Get();
    // Checked only after the title and picture are set, so a card without a row parent or template
    // still shows those.
    if (rows == nullptr || !upgradeContainerPrefab) {
        Engine::Log::Error("The card of '" + group.ID + "' has no row parent or row template");
        return;
    }
    // A group with five items gives min(5, 3) = 3 rows, and one with two items gives two; items
    // past the limit get no row.
    const int rowCount = std::min(static_cast<int>(_myKeys.size()), MaxRows);
    for (int index = 0; index < rowCount; ++index) {
        const std::string& key = _myKeys[static_cast<std::size_t>(index)];
        Engine::GameObject& rowObject = UiTemplates::Instantiate(*upgradeContainerPrefab, rows->GetTransform());
        auto* row = rowObject.GetComponent<UpgradeContainer>();
        if (row == nullptr) {
            Engine::Log::Error("The row template of the upgrade cards has no UpgradeContainer");
            continue;
        }
        if (grid != nullptr) {
            grid->AddContainer(*row, index);
        }
        // The row reads its stat and price again from the upgrade manager, so the texts passed
        // here last only if that manager does not know the group.
        row->Initialize(group.GetUpgradeName(key), "", Core::Utils::FormatCurrency(Core::Utils::ToInt64(group.GetUpgradeCost(key))),
                        group.ID, key);
    }
    if (grid != nullptr) {
        grid->UpdateCoinText();
    }
}

}
