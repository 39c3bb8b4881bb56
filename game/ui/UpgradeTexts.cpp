/*
 * Turns upgrade numbers into the short texts shown on screen. Stat values pass through
 * RoundHalfEven, which also makes extreme or undefined results printable, so StatText can divide
 * without checking its operands first.
 */
#include "game/ui/UpgradeTexts.h"

#include "game/core/StringConstants.h"
#include "game/core/Utils.h"
#include "game/managers/UpgradeGroup.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace UI {

std::int32_t UpgradeTexts::RoundHalfEven(float value)
{
    const double widened = value;
    if (std::isnan(widened)) {
        return 0;
    }
    const double floor = std::floor(widened);
    // The fraction is measured from the floor, so it is never negative for a finite value. 2.5 has
    // the even floor 2 and stays 2, 3.5 goes up to 4, and -2.5 has the odd floor -3 and goes up to
    // -2.
    const double fraction = widened - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1.0;
    }
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, because converting a double outside the 32-bit range is undefined.
    // An infinity also ends here, at one of the two limits.
    if (rounded <= Lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= Highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

std::string UpgradeTexts::StatText(const Managers::UpgradeGroup& group, const std::string& upgradeKey)
{
    using Core::StringConstants;
    if (upgradeKey == StringConstants::AttackRate) {
        // Damage 30 with an attack rate value of 1.5 gives 20, shown as "20 DMG/S".
        const float perSecond = group.GetUpgradeValue(StringConstants::Damage) / group.GetUpgradeValue(upgradeKey);
        return std::to_string(RoundHalfEven(perSecond)) + DamagePerSecondSuffix;
    }
    const std::string value = std::to_string(RoundHalfEven(group.GetUpgradeValue(upgradeKey)));
    if (group.ID == StringConstants::FireVolley || group.ID == StringConstants::CatapultVolley) {
        return value + DamagePerSecondSuffix;
    }
    return value;
}

std::string UpgradeTexts::CostText(double price)
{
    return CoinSprite + Core::Utils::FormatCurrency(Core::Utils::ToInt64(price));
}

std::string UpgradeTexts::EnergyRateText(float rate)
{
    // The largest float needs 39 digits, a point, two decimals and perhaps a sign, 43 characters
    // in all, so 64 are enough.
    std::array<char, 64> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<double>(rate),
                                      std::chars_format::fixed, 2);
    if (result.ec != std::errc{}) {
        return "0.00/s";
    }
    // to_chars writes no terminating zero, so the text must end at result.ptr.
    return std::string(digits.data(), result.ptr) + "/s";
}

}
