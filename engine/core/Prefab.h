#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

// An object template: the builder adds the components and children of one instance to a fresh
// object that already carries the template's name.
struct Prefab {
    using Builder = std::function<void(GameObject&)>;

    std::string name;
    Builder build;
    bool activeByDefault = true;
};

// Builds an instance at the world position and rotation, under the parent or as a root of the
// target scene. Creation hooks run once the whole tree exists, and only if it is active.
GameObject& Instantiate(const Prefab& prefab, Vector3 position = {}, float rotationZ = 0.0f, Transform* parent = nullptr);

}
