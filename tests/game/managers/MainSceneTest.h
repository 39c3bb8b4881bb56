#pragma once

#include "engine/prefs/Preferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace GameTests {

// The main scene of a returning player (the tutorial is done), loaded and in the main menu.
class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Preferences::SetInt("FirstTime", 0);
        world.LoadMainScene();
    }

    [[nodiscard]] static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    [[nodiscard]] static Core::ObjectReferences& Objects() { return *Core::ObjectReferences::Instance(); }

    TestSupport::GameWorld world;
};

}
