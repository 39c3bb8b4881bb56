#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TweenTests {

// A fresh runtime (fixed 1/60 s step, seeded random source) with one object to animate.
class TweenFixture : public ::testing::Test {
protected:
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            runtime.Step();
        }
    }

    Engine::Runtime runtime;
    Engine::GameObject& object = Engine::GameObject::Create("Target");
    Engine::Transform& transform = object.GetTransform();
};

// Frames of the fixed step that make up the given seconds.
inline int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

}
