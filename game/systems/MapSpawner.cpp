/*
 * Instantiates units under the battlefield's map object, which is looked up afresh at each spawn,
 * and hands the caller the unit component found on the new object.
 */
#include "game/systems/MapSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/characters/Unit.h"
#include "game/core/references/ObjectReferences.h"

namespace Systems {

Engine::Transform* MapSpawner::MapTransform()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    Engine::GameObject* canvas = objects != nullptr ? objects->mainMapCanvas.Get() : nullptr;
    return canvas != nullptr ? &canvas->GetTransform() : nullptr;
}

Characters::Unit* MapSpawner::SpawnUnit(const Engine::Prefab& prefab, Engine::Vector3 position)
{
    Engine::GameObject& spawned = Engine::Instantiate(prefab, position, 0.0f, MapTransform());
    // Again after the template's own start-up steps, so that none of them moves the unit off its spot.
    spawned.GetTransform().SetPosition(position);
    // An object without the component stays in the scene and only the returned pointer is null, so
    // a caller must test it before use.
    auto* unit = spawned.GetComponent<Characters::Unit>();
    if (unit == nullptr) {
        Engine::Log::Error("Template " + prefab.name + " has no Unit component; it does not fight.");
    }
    return unit;
}

}
