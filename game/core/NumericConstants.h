/*
 * Collects balance values as compile-time constants, so readers share one number and nothing can
 * change it at run time. The types differ on purpose of use: fractions and most statistics are
 * float, counts and gold worths are int, and the starting currency is double. Related values are
 * not always adjacent, so search by unit or ability name before changing one.
 */
#pragma once

namespace Core {

// Tuning numbers shared by the catalogue, the battle and the wallet.
struct NumericConstants {
    NumericConstants() = delete;

    // A double holds whole numbers exactly up to 2^53, a float only up to 2^24 (16,777,216).
    static constexpr double InitialPlayerCurrency = 500.0;

    // These differ from the field defaults in Unit, where attack is 2 and maxHealth 30. The
    // warrior's statistics stand at the end of the struct.
    static constexpr float HeroBaseAttack = 30.0f;
    static constexpr float HeroBaseAttackSpeedPerSec = 1.8f;
    static constexpr float HeroBaseHealth = 200.0f;
    static constexpr float PawnBaseAttack = 20.0f;
    static constexpr float PawnBaseAttackSpeedPerSec = 1.5f;
    static constexpr float PawnBaseHealth = 100.0f;
    static constexpr float ArcherBaseAttack = 25.0f;
    static constexpr float ArcherBaseAttackSpeedPerSec = 2.0f;
    static constexpr float ArcherBaseHealth = 80.0f;
    static constexpr float CatapultBaseAttack = 60.0f;
    static constexpr float CatapultBaseAttackSpeedPerSec = 4.0f;
    static constexpr float CatapultBaseHealth = 150.0f;

    static constexpr float BossBaseAttack = 15.0f;
    static constexpr float BossBaseAttackSpeedPerSec = 1.0f;
    static constexpr float BossBaseHealth = 500.0f;

    static constexpr float GrenadeBaseDamage = 50.0f;
    static constexpr float EnergyBaseRegenRate = 0.2f;
    // Separate from BaseEnemyCapacity, which is also 15 but an int; changing one leaves the other
    // as it was.
    static constexpr float UnitCapacityBase = 15.0f;
    static constexpr float FireVolleyBaseBurnDamage = 5.0f;
    static constexpr float CatapultVolleyBaseBurnDamage = 10.0f;

    // Each volley's burn damage is in the group above, apart from its direct damage and burn
    // duration here.
    static constexpr float FireVolleyBaseDamage = 25.0f;
    static constexpr float FireVolleyBurnDuration = 3.0f;
    static constexpr float CatapultVolleyBaseDamage = 60.0f;
    static constexpr float CatapultVolleyBurnDuration = 4.0f;
    static constexpr float GrenadeExplosionRadius = 0.7f;
    static constexpr float FireballExplosionRadius = 0.8f;

    static constexpr float GrenadeEnergyCost = 2.0f;
    static constexpr float FireVolleyEnergyCost = 4.0f;
    static constexpr float CatapultVolleyEnergyCost = 5.0f;
    // Equals three catapult volleys at 5 each, so raising that cost lowers what one reward buys.
    static constexpr int AdEnergyReward = 15;

    // Factors around 1: above it damage grows, below it shrinks. On the base attacks, 25 * 1.25 is
    // 31.25 and 60 * 0.75 is 45.
    static constexpr float ArcherToPawnDamageMultiplier = 1.25f;
    static constexpr float CatapultToArcherDamageMultiplier = 1.25f;
    static constexpr float CatapultToPawnDamageMultiplier = 0.75f;

    // Each Unit::UnitType except None has a worth here.
    static constexpr int PawnGoldWorth = 10;
    static constexpr int ArcherGoldWorth = 25;
    static constexpr int WarriorGoldWorth = 30;
    static constexpr int CatapultGoldWorth = 80;
    static constexpr int BossGoldWorth = 100;
    static constexpr int HeroGoldWorth = 200;

    // For pawn, archer, catapult and hero, health is the cheapest upgrade and speed the dearest.
    // The boss has no upgrade costs.
    static constexpr float PawnAttackBaseUpgradeCost = 100.0f;
    static constexpr float PawnHealthBaseUpgradeCost = 80.0f;
    static constexpr float PawnSpeedBaseUpgradeCost = 120.0f;
    static constexpr float ArcherAttackBaseUpgradeCost = 120.0f;
    static constexpr float ArcherHealthBaseUpgradeCost = 100.0f;
    static constexpr float ArcherSpeedBaseUpgradeCost = 140.0f;
    static constexpr float CatapultAttackBaseUpgradeCost = 180.0f;
    static constexpr float CatapultHealthBaseUpgradeCost = 150.0f;
    static constexpr float CatapultSpeedBaseUpgradeCost = 200.0f;
    static constexpr float HeroAttackBaseUpgradeCost = 220.0f;
    static constexpr float HeroHealthBaseUpgradeCost = 200.0f;
    static constexpr float HeroSpeedBaseUpgradeCost = 240.0f;
    static constexpr float EnergyBaseUpgradeCost = 100.0f;
    static constexpr float UnitCapacityBaseUpgradeCost = 100.0f;
    static constexpr float GrenadeBaseUpgradeCost = 250.0f;
    static constexpr float FireVolleyBaseUpgradeCost = 200.0f;
    static constexpr float CatapultVolleyBaseUpgradeCost = 300.0f;

    static constexpr float BaseUpgradeIncreaseRate = 0.1f;

    static constexpr float DefaultSoundLevel = 0.7f;

    static constexpr int BaseEnemyCapacity = 15;
    static constexpr int MaxEnemyCapacity = 200;
    // The player's unit capacity in the tutorial, whatever the formation.
    static constexpr int TutorialUnitCapacity = 5;
    // Battle-button presses the tutorial refuses while capacity is left, before it fills the rest.
    static constexpr int StartBattleWarningLimit = 3;
    static constexpr int RandomFillAttemptLimit = 200;
    // 0.05 of the base 15 is 0.75, less than one whole unit, so code that keeps a capacity as an
    // int has to settle how it rounds.
    static constexpr float EnemyCapacityMultiplierPerLevel = 0.05f;
    static constexpr int BonusCurrencyForWin = 50;
    // The lowest base attack of the unit types, paired with the highest base health after the
    // boss's 500.
    static constexpr float WarriorBaseAttack = 10.0f;
    static constexpr float WarriorBaseAttackSpeedPerSec = 1.5f;
    static constexpr float WarriorBaseHealth = 300.0f;
    static constexpr float WarriorAttackBaseUpgradeCost = 30.0f;
    static constexpr float WarriorHealthBaseUpgradeCost = 30.0f;
    static constexpr float WarriorSpeedBaseUpgradeCost = 30.0f;
};

}
