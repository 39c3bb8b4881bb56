#pragma once

#include <string>

namespace Core {

// Ids of the upgrade groups, units and upgrade items, and the services' identifiers.
struct StringConstants {
    StringConstants() = delete;

    static constexpr const char* Hero = "hero";
    static constexpr const char* Archer = "archer";
    static constexpr const char* Pawn = "pawn";
    static constexpr const char* Catapult = "catapult";
    static constexpr const char* Warrior = "warrior";
    static constexpr const char* Energy = "energy";
    static constexpr const char* Grenade = "grenade";
    static constexpr const char* FireVolley = "fireVolley";
    static constexpr const char* CatapultVolley = "catapultVolley";
    static constexpr const char* Unit = "unit";

    static constexpr const char* Damage = "damage";
    static constexpr const char* Hp = "hp";
    static constexpr const char* AttackRate = "attack_rate";
    static constexpr const char* RegenRate = "regeneration_rate";
    static constexpr const char* Capacity = "capacity";
    static constexpr const char* GrenadeDamage = "grenade_damage";

    // Read once from the shipped service settings; empty when they could not be read.
    [[nodiscard]] static const std::string& AttributionAppToken();
    [[nodiscard]] static const std::string& RewardedAdUnitId();
    [[nodiscard]] static const std::string& InterAdUnitId();
    [[nodiscard]] static const std::string& BannerAdUnitId();
    [[nodiscard]] static const std::string& MediationSdkKey();
};

}
