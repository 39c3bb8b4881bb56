#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Text;
}

namespace Managers {
class UpgradeGroup;
}

namespace UI {

// One card of the upgrade menu: an upgrade group's name, picture and up to three rows.
class UpgradeItemUI : public Engine::Component {
public:
    static constexpr int MaxRows = 3;

    Engine::Handle<Engine::Text> groupText;
    // The rows are created under this object.
    Engine::Handle<Engine::GameObject> upgradeGroup;
    std::shared_ptr<const Engine::Prefab> upgradeContainerPrefab;
    Engine::Handle<Engine::Image> upgradeClassImage;

    void Initialize(const Managers::UpgradeGroup& group);

    [[nodiscard]] const std::string& GroupId() const { return _groupId; }

private:
    std::vector<std::string> _myKeys;
    std::string _groupId;
};

}
