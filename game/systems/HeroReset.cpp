/*
 * Puts energy and the hero's sprite colour back after a battle, each independently of the other,
 * so a missing manager or renderer skips its own step and nothing else.
 */
#include "game/systems/HeroReset.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/references/ComponentReferences.h"
#include "game/managers/EnergyManager.h"

namespace Systems {

void HeroReset::AfterBattle()
{
    if (Managers::EnergyManager* energy = Managers::EnergyManager::Instance()) {
        energy->ResetEnergy();
    }
    if (Core::ComponentReferences* components = Core::ComponentReferences::Instance()) {
        if (Engine::SpriteRenderer* sprite = components->heroSpriteRenderer.Get()) {
            sprite->SetColor(Engine::Color::White());
        }
    }
}

}
