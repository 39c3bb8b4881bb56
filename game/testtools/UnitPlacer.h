#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

#include <memory>
#include <optional>
#include <string>

namespace TestTools {

// A test component: lays one copy of a template out for every pawn cell of the formation file's
// fourth pattern, on a grid centred in an area of the world.
class UnitPlacer : public Engine::Component {
public:
    // The formation file's text; nothing until the scene assigns it.
    std::optional<std::string> jsonFile;
    std::shared_ptr<const Engine::Prefab> unitPrefab;
    float minX = -5.0f;
    float maxX = 5.0f;
    float minY = -5.0f;
    float maxY = 5.0f;

protected:
    void Start() override;
};

}
