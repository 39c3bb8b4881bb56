/*
 * Defines the prefabs for fighters, missiles and coins. No object is built here: each prefab
 * stores a name and a function that adds components to an object given to it later, so the numbers
 * below apply to each instance made. Fighters are described by rows of FighterLook and assembled
 * by BuildFighter, while arrows and grenades share a helper for each kind and differ in sprite,
 * tint, scale and effects. BuildTemplates stores its results in PrefabReferences, and the two coin
 * templates are returned to whoever asks for them.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/BarRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Boss.h"
#include "game/characters/Hero.h"
#include "game/characters/HpBar.h"
#include "game/characters/Pawn.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/PrefabReferences.h"
#include "game/projectiles/CatapultVolley.h"
#include "game/projectiles/FireVolley.h"
#include "game/projectiles/Grenade.h"
#include "game/projectiles/Projectile.h"

#include <memory>
#include <string>

namespace Content::MainScene {
namespace {

using Characters::Unit;
using Constants = Core::NumericConstants;

// Fighters are drawn at this scale; their bar hangs one scaled unit below them.
constexpr float FighterScale = 0.4f;
// Drawing orders on the field, from back to front: fighters 0, missiles 10, effects 15, bars 20,
// coins 30. The aim preview in the skill area uses 25 and depends on the gap between bars and
// coins.
constexpr int FighterOrder = 0;
constexpr int BarOrder = 20;
constexpr int MissileOrder = 10;
constexpr int EffectOrder = 15;
constexpr int CoinOrder = 30;
// The collision layer put on the collider of each fighter, whichever side it is on.
constexpr int UnitLayer = 8;

// Rows are written by position, so a field that is added or moved here shifts the meaning of the
// values in each row of BuildTemplates. New fields belong at the end, with a default.
struct FighterLook {
    const char* name;
    const char* sprite;
    Unit::UnitType type;
    bool player;
    bool ranged;
    float speed;
    float attackRange;
    int weight;
    // Given both to the unit and to its collider, which keeps the two in agreement.
    float radius;
    float attack;
    float health;
    float cooldown;
    // Sprite size over the fighter's scaled size.
    float spriteScale;
    // What an enemy drops when no level creator sets it.
    std::int64_t gold = 0;
};

// Settings for one particle effect, also filled by position. The defaults describe a short burst
// that spreads in all directions and fades out; a look that stops early in its list takes them for
// the rest.
struct ParticleLook {
    Engine::Color color;
    // White with zero alpha: the default ending keeps the particle's hue and only makes it vanish.
    Engine::Color endTint{1.0f, 1.0f, 1.0f, 0.0f};
    float rate = 40.0f;
    float lifetime = 0.4f;
    float speed = 1.0f;
    float size = 0.08f;
    float duration = 0.2f;
    bool loop = false;
    float spread = 360.0f;
    float shapeRadius = 0.0f;
    int burst = 0;
};

// Stores the function without calling it. It runs long after the caller has returned, so a lambda
// passed here must capture by value. The result is const and shared, so several holders can keep
// the same template.
std::shared_ptr<const Engine::Prefab> MakePrefab(std::string name, Engine::Prefab::Builder build)
{
    return std::make_shared<const Engine::Prefab>(Engine::Prefab{std::move(name), std::move(build), true});
}

// Creates the effect as a child of the given object, so it moves along with it, and returns the
// system for the caller to keep or adjust.
Engine::ParticleSystem& Particles(Engine::GameObject& parent, const std::string& name, const ParticleLook& look)
{
    auto& object = Engine::GameObject::Create(name, &parent.GetTransform());
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    // Effects are silent by default. Those that should run from the start, such as the trails, are
    // switched on by the caller after this returns.
    particles.playOnStart = false;
    particles.loop = look.loop;
    particles.duration = look.duration;
    particles.rateOverTime = look.rate;
    particles.startLifetime = look.lifetime;
    particles.startSpeed = look.speed;
    particles.startSize = look.size;
    particles.startColor = look.color;
    particles.endTint = look.endTint;
    particles.spreadDegrees = look.spread;
    particles.shapeRadius = look.shapeRadius;
    particles.sprite = Engine::SpriteLibrary::Get("effects/particle");
    particles.sortingOrder = EffectOrder;
    return particles;
}

// A steady flame: it loops, and at 30 particles a second living 0.5 seconds each, about 15 are
// visible at a time.
const ParticleLook BurnLook{{1.0f, 0.45f, 0.1f, 1.0f}, {1.0f, 0.9f, 0.2f, 0.0f}, 30.0f, 0.5f, 0.6f, 0.07f, 1.0f, true, 60.0f, 0.1f};
// A brief flick: 120 a second over 0.1 seconds gives about 12 particles, thrown into a cone of 70
// degrees.
const ParticleLook SlashLook{{0.95f, 0.95f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}, 120.0f, 0.18f, 1.6f, 0.05f, 0.1f, false, 70.0f};
// The three blasts are dense and last 0.1 seconds: about 40 particles here, 30 for the dust and 50
// for the fireball.
const ParticleLook ExplosionLook{{1.0f, 0.6f, 0.15f, 1.0f}, {0.4f, 0.4f, 0.4f, 0.0f}, 400.0f, 0.45f, 1.8f, 0.12f, 0.1f, false, 360.0f, 0.1f};
const ParticleLook DustLook{{0.6f, 0.5f, 0.4f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.0f}, 300.0f, 0.4f, 1.2f, 0.1f, 0.1f, false, 360.0f, 0.1f};
const ParticleLook FireballBlastLook{{1.0f, 0.35f, 0.05f, 1.0f}, {1.0f, 0.9f, 0.3f, 0.0f}, 500.0f, 0.5f, 2.2f, 0.14f, 0.1f, false, 360.0f, 0.15f};
// Burns for 3 seconds without looping, over a radius of 0.6, so it ends by itself.
const ParticleLook GroundFireLook{{1.0f, 0.4f, 0.0f, 1.0f}, {1.0f, 0.9f, 0.2f, 0.0f}, 60.0f, 0.6f, 0.4f, 0.1f, 3.0f, false, 40.0f, 0.6f};
const ParticleLook FlameTrailLook{{1.0f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.2f, 0.0f, 0.0f}, 60.0f, 0.3f, 0.3f, 0.08f, 1.0f, true, 30.0f};
const ParticleLook FireArrowTrailLook{{1.0f, 0.5f, 0.05f, 1.0f}, {1.0f, 0.9f, 0.2f, 0.0f}, 50.0f, 0.2f, 0.2f, 0.05f, 1.0f, true, 30.0f};

// The picture sits on a child so that it can be scaled without changing the fighter's own
// transform. The scales multiply: a pawn's 2.0 under the fighter scale of 0.4 gives 0.8, and the
// boss's 3.0 gives 1.2.
void AddSprite(Engine::GameObject& object, const char* sprite, int order, float scale = 1.0f, Engine::Color color = Engine::Color::White())
{
    auto& child = Engine::GameObject::Create("Sprite", &object.GetTransform());
    child.GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = child.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::SpriteLibrary::Get(sprite));
    renderer.SetColor(color);
    renderer.sortingOrder = order;
}

void AddHealthBar(Engine::GameObject& fighter, bool isHero)
{
    auto& bar = Engine::GameObject::Create("HpBar", &fighter.GetTransform());
    // The battle moves every bar but the hero's below its fighter.
    bar.GetTransform().SetLocalPosition({0.0f, isHero ? -1.1f : 0.0f, 0.0f});
    auto& renderer = bar.AddComponent<Engine::BarRenderer>();
    renderer.SetSize({1.1f, 0.16f});
    renderer.SetFillColor({0.0f, 1.0f, 0.0f, 1.0f});
    renderer.sortingOrder = BarOrder;
    bar.AddComponent<Characters::HpBar>().healthSlider = &renderer;
}

// Turns one row into a complete fighter on an object that is still bare. The unit component comes
// first, and the row's type and ranged flag then decide which further components are added.
void BuildFighter(Engine::GameObject& object, const FighterLook& look)
{
    object.GetTransform().SetLocalScale({FighterScale, FighterScale, 1.0f});
    auto& unit = object.AddComponent<Unit>();
    unit.unitType = look.type;
    unit.faction = look.player ? Unit::UnitFaction::Player : Unit::UnitFaction::Enemy;
    unit.isPlayerUnit = look.player;
    unit.isRanged = look.ranged;
    // Derived from the type and not stored in the row, so the two cannot disagree. The choice of
    // the Hero component and the bar's position below both depend on it.
    unit.isHero = look.type == Unit::UnitType::Hero;
    unit.speed = look.speed;
    unit.attackRange = look.attackRange;
    unit.unitWeight = look.weight;
    unit.SetUnitRadius(look.radius);
    unit.attack = look.attack;
    unit.maxHealth = look.health;
    unit.attackCooldown = look.cooldown;
    unit.unitGoldWorth = look.gold;

    AddSprite(object, look.sprite, FighterOrder, look.spriteScale);
    auto& collider = object.AddComponent<Engine::CircleCollider>();
    collider.Radius = look.radius;
    collider.Layer = UnitLayer;
    // The battle wakes these on first use.
    auto& burn = Particles(object, "Burn", BurnLook);
    // The object is switched off, not just the playback, so the effect has to be activated before
    // it can be played.
    burn.Object().SetActive(false);
    unit.burnParticleSystem = &burn;
    // Fighting hand to hand is what earns the Pawn component, not the Pawn type: a new row with
    // ranged set to false would get it too. In the present rows only the two pawns do.
    if (!look.ranged) {
        auto& slash = Particles(object, "Sword Slash", SlashLook);
        slash.Object().SetActive(false);
        object.AddComponent<Characters::Pawn>().swordSlashParticles = &slash;
    }
    // Applies to catapults of both sides, since the row's faction is not considered.
    if (look.type == Unit::UnitType::Catapult) {
        object.AddComponent<Projectiles::CatapultVolley>();
    }
    if (unit.isHero) {
        object.AddComponent<Characters::Hero>().grenadeThrowRange = 5.0f;
    }
    if (look.type == Unit::UnitType::Boss) {
        object.AddComponent<Characters::Boss>().skillCooldown = 5.0f;
    }
    AddHealthBar(object, unit.isHero);
}

// The row is captured by copy because the caller's is a temporary. The copy holds the sprite name
// as a bare pointer, so that must be a string literal or something else that lives as long as the
// prefab.
std::shared_ptr<const Engine::Prefab> Fighter(const FighterLook& look)
{
    return MakePrefab(look.name, [look](Engine::GameObject& object) { BuildFighter(object, look); });
}

// Sets up what plain and burning arrows share. It takes the base type, so the caller adds the
// component it wants, Projectile or FireVolley, and passes it in.
void BuildArrow(Engine::GameObject& object, Projectiles::Projectile& projectile, const char* sprite, Engine::Color tint)
{
    projectile.minLifetime = 0.5f;
    projectile.maxLifetime = 2.0f;
    projectile.lifetimeDistanceMultiplier = 0.1f;
    projectile.radius = 0.25f;
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::SpriteLibrary::Get(sprite));
    renderer.SetColor(tint);
    renderer.sortingOrder = MissileOrder;
    // The scale is set on the arrow's own object, so effects attached as children, such as the
    // flames, shrink with it.
    object.GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
}

// Shared by the boulder, the grenade and the fireball, which all run on the Grenade component and
// differ in sprite, scale and blast.
void BuildGrenade(Engine::GameObject& object, const char* sprite, float scale, const ParticleLook& blast)
{
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::SpriteLibrary::Get(sprite));
    renderer.sortingOrder = MissileOrder;
    auto& grenade = object.AddComponent<Projectiles::Grenade>();
    grenade.radius = 0.3f;
    grenade.maxScaleMultiplier = 1.5f;
    // The explosion is made along with the missile and waits on it unplayed. As a child it also
    // takes on the missile's scale and goes wherever the missile goes.
    grenade.explosionEffect = &Particles(object, "Explosion", blast);
}

}

void BuildTemplates(Core::PrefabReferences& prefabs)
{
    using Type = Unit::UnitType;
    // The radius of ordinary units; only the hero with 0.3 and the boss with 0.5 have one of their
    // own.
    const float r = Unit::DefaultUnitRadius;
    // After the name, sprite and type come player, ranged, speed, range, weight and radius: this
    // pawn is the player's, fights hand to hand, moves at 1.2 and reaches 0.45. Rows of the
    // player's side omit the last value, so their gold stays 0.
    prefabs.pawnPrefab = Fighter({"Pawn", "units/pawn_blue", Type::Pawn, true, false, 1.2f, 0.45f, 1, r,
                                  Constants::PawnBaseAttack, Constants::PawnBaseHealth, Constants::PawnBaseAttackSpeedPerSec, 2.0f});
    prefabs.archerPrefab = Fighter({"Archer", "units/archer_blue", Type::Archer, true, true, 0.9f, 3.2f, 2, r,
                                    Constants::ArcherBaseAttack, Constants::ArcherBaseHealth, Constants::ArcherBaseAttackSpeedPerSec, 2.0f});
    prefabs.catapultPrefab = Fighter({"Catapult", "units/catapult_blue", Type::Catapult, true, true, 0.6f, 4.2f, 6, r,
                                      Constants::CatapultBaseAttack, Constants::CatapultBaseHealth, Constants::CatapultBaseAttackSpeedPerSec, 2.2f});
    // The three enemy units repeat the numbers of the player's and differ only in name, sprite,
    // side and gold. A change to balance has to be made in both rows to keep them even.
    prefabs.enemyPawnPrefab = Fighter({"Enemy Pawn", "units/pawn_red", Type::Pawn, false, false, 1.2f, 0.45f, 1, r,
                                       Constants::PawnBaseAttack, Constants::PawnBaseHealth, Constants::PawnBaseAttackSpeedPerSec, 2.0f, Constants::PawnGoldWorth});
    prefabs.enemyArcherPrefab = Fighter({"Enemy Archer", "units/archer_red", Type::Archer, false, true, 0.9f, 3.2f, 2, r,
                                         Constants::ArcherBaseAttack, Constants::ArcherBaseHealth, Constants::ArcherBaseAttackSpeedPerSec, 2.0f, Constants::ArcherGoldWorth});
    prefabs.enemyCatapultPrefab = Fighter({"Enemy Catapult", "units/catapult_red", Type::Catapult, false, true, 0.6f, 4.2f, 6, r,
                                           Constants::CatapultBaseAttack, Constants::CatapultBaseHealth, Constants::CatapultBaseAttackSpeedPerSec, 2.2f, Constants::CatapultGoldWorth});
    // The hero counts as ranged, so it gets no Pawn component or slash effect, and its weight is
    // 0.
    prefabs.heroPrefab = Fighter({"Hero", "units/hero", Type::Hero, true, true, 0.8f, 4.5f, 0, 0.3f,
                                  Constants::HeroBaseAttack, Constants::HeroBaseHealth, Constants::HeroBaseAttackSpeedPerSec, 2.4f});
    // The boss is also ranged; its own component is added because of its type, with the cooldown
    // set in BuildFighter.
    prefabs.bossPrefab = Fighter({"Boss", "units/boss", Type::Boss, false, true, 0.6f, 3.5f, 10, 0.5f,
                                  Constants::BossBaseAttack, Constants::BossBaseHealth, Constants::BossBaseAttackSpeedPerSec, 3.0f, Constants::BossGoldWorth});

    prefabs.projectilePrefab = MakePrefab("Arrow", [](Engine::GameObject& object) {
        BuildArrow(object, object.AddComponent<Projectiles::Projectile>(), "projectiles/arrow", Engine::Color::White());
    });
    prefabs.fireVolleyPrefab = MakePrefab("Fire Arrow", [](Engine::GameObject& object) {
        // The volley's own fields are set first, and BuildArrow then fills the ones it has as a
        // projectile.
        auto& volley = object.AddComponent<Projectiles::FireVolley>();
        volley.burnDuration = Constants::FireVolleyBurnDuration;
        volley.volleyCooldown = 0.5f;
        BuildArrow(object, volley, "projectiles/arrow", {1.0f, 0.55f, 0.2f, 1.0f});
        // Turns playback on after Particles has turned it off, so the arrow burns from the moment
        // it exists.
        Particles(object, "Flames", FireArrowTrailLook).playOnStart = true;
    });
    prefabs.boulderPrefab = MakePrefab("Boulder", [](Engine::GameObject& object) {
        BuildGrenade(object, "projectiles/boulder", 0.9f, DustLook);
    });
    prefabs.grenadePrefab = MakePrefab("Grenade", [](Engine::GameObject& object) {
        BuildGrenade(object, "projectiles/grenade", 0.9f, ExplosionLook);
    });
    prefabs.catapultVolleyPrefab = MakePrefab("Fireball", [](Engine::GameObject& object) {
        BuildGrenade(object, "projectiles/fireball", 0.8f, FireballBlastLook);
        // BuildGrenade returns nothing, so the component it has just added is fetched again. The
        // pointer can be used without a check only because of the call right above.
        auto& grenade = *object.GetComponent<Projectiles::Grenade>();
        // Stays unplayed like the explosion, whereas the trail below runs from the start; the
        // grenade keeps a pointer to each so that it can control them.
        grenade.groundFire = &Particles(object, "Ground Fire", GroundFireLook);
        auto& trail = Particles(object, "Flame Trail", FlameTrailLook);
        trail.playOnStart = true;
        grenade.flameTrail = &trail;
    });
}

// Each call makes a new prefab and does not store it, so a caller that needs the coin repeatedly
// should keep the pointer.
std::shared_ptr<const Engine::Prefab> WorldCoinTemplate()
{
    return MakePrefab("Coin", [](Engine::GameObject& object) {
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(Engine::SpriteLibrary::Get("items/coin"));
        renderer.sortingOrder = CoinOrder;
        object.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    });
}

// The interface version of the coin: it has a rectangle and an image in place of a sprite
// renderer, so it belongs under a canvas, and its size of 90 is in canvas units.
std::shared_ptr<const Engine::Prefab> InterfaceCoinTemplate()
{
    return MakePrefab("Coin UI", [](Engine::GameObject& object) {
        // The rectangle is added before the image, so the object already has its size when the
        // image joins it.
        object.AddComponent<Engine::RectTransform>().sizeDelta = {90.0f, 90.0f};
        object.AddComponent<Engine::Image>().SetSprite(Engine::SpriteLibrary::Get("items/coin"));
    });
}

}
