/*
 * Builds a template's object tree with creation hooks held back until the tree and its placement
 * are complete.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotationZ, Transform* parent)
{
    Runtime& runtime = Runtime::Current();
    runtime.BeginDeferredAwake();
    GameObject& object = GameObject::Create(prefab.name, parent);
    object.SetActive(prefab.activeByDefault);
    try {
        if (prefab.build) {
            prefab.build(object);
        }
    } catch (...) {
        Log::CaughtError("Building template '" + prefab.name + "' failed");
    }
    // Set after the builder, so these values override its own, and before the deferral ends, so
    // hooks see them.
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotationZ);
    runtime.EndDeferredAwake();
    return object;
}

}
