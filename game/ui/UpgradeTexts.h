#pragma once

#include <cstdint>
#include <string>

namespace Managers {
class UpgradeGroup;
}

namespace UI {

// The texts of the upgrade screens: a row's current value, a price and the energy regeneration rate.
class UpgradeTexts {
public:
    static constexpr const char* CoinSprite = "<sprite=0>";
    static constexpr const char* DamagePerSecondSuffix = " DMG/S";

    UpgradeTexts() = delete;

    // The nearest whole number, an exact half going to the even neighbour, within the 32-bit range (NaN gives 0).
    [[nodiscard]] static std::int32_t RoundHalfEven(float value);
    // An attack-speed row shows the group's damage per second; a skill's burn damage shows per second.
    [[nodiscard]] static std::string StatText(const Managers::UpgradeGroup& group, const std::string& upgradeKey);
    // The coin sprite and the formatted price, cut toward zero.
    [[nodiscard]] static std::string CostText(double price);
    // Two decimals and "/s", with "." whatever the locale.
    [[nodiscard]] static std::string EnergyRateText(float rate);
};

}
