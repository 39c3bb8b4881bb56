#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace Characters {

// A fighter of either side.
class Unit : public Engine::Component {
public:
    enum class UnitType { Pawn = 0, Archer = 1, Warrior = 2, Catapult = 3, Boss = 4, Hero = 5, None = 6 };
    enum class UnitFaction { Player = 0, Enemy = 1 };

    static constexpr std::array<UnitType, 7> AllUnitTypes{UnitType::Pawn, UnitType::Archer, UnitType::Warrior,
                                                          UnitType::Catapult, UnitType::Boss, UnitType::Hero,
                                                          UnitType::None};

    [[nodiscard]] static constexpr std::string_view ToString(UnitType type)
    {
        constexpr std::array<std::string_view, 7> names{"Pawn", "Archer", "Warrior", "Catapult", "Boss", "Hero", "None"};
        return names[static_cast<std::size_t>(type)];
    }
};

}
