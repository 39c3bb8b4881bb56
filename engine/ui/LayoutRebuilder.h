#pragma once

namespace Engine {

class GameObject;

// Fits sizes and arranges layout groups in an interface tree, children before their parents, so a
// parent sees the fitted sizes of its children.
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);
    // Every canvas of the current runtime.
    static void RebuildAll();
};

}
