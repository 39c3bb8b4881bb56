#pragma once

#include "engine/core/Prefab.h"

#include <cstdint>
#include <memory>

namespace Systems {

// One kind of a boss's escort: its template, the capacity one unit takes and how the group is laid out.
struct UnitData {
    enum class FormationType : std::int32_t { Square = 0, Triangle = 1, Line = 2 };

    std::shared_ptr<const Engine::Prefab> prefab;
    int weight = 0;
    FormationType formationType = FormationType::Square;
};

}
