/*
 * Checks when particles appear, move, fade and expire, by stepping a runtime with a fixed frame
 * time and seed. Systems are set up before the first step, since time passes only through the
 * runtime. Expected counts come from rate times seconds or from an explicit burst, with lifetimes
 * chosen so that expiry either is the point of the test or cannot disturb it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& MakeSystem()
    {
        auto& object = Engine::GameObject::Create("Effect");
        object.GetTransform().SetPosition({1, 2, 0});
        auto& system = object.AddComponent<ParticleSystem>();
        system.startLifetime = 0.5f;
        system.startSpeed = 2.0f;
        return system;
    }

    Engine::Runtime runtime{Engine::RuntimeOptions{1.0f / 60.0f, 42}};
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountAndEveryParticleExpiresAfterItsLifetime)
{
    auto& system = MakeSystem();
    // Keeps the system from starting its own stream, so the burst is all there is to count.
    system.playOnStart = false;
    system.Emit(12);
    EXPECT_EQ(system.ParticleCount(), 12u);

    // 0.5 s is 30 frames; just before the end all are alive, just after none is.
    for (int frame = 0; frame < 29; ++frame) {
        runtime.Step();
    }
    EXPECT_EQ(system.ParticleCount(), 12u);
    // 29 steps are 0.483 s and 31 are 0.517 s. The check skips frame 30, where rounding could put
    // the age on either side of 0.5 s.
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles)
{
    auto run = [] {
        // A runtime of its own starts each run from the same seed. The states are then compared
        // float by float, without a tolerance.
        Engine::Runtime runtime{Engine::RuntimeOptions{1.0f / 60.0f, 7}};
        auto& object = Engine::GameObject::Create("Effect");
        auto& system = object.AddComponent<ParticleSystem>();
        system.shapeRadius = 0.5f;
        system.rateOverTime = 30.0f;
        runtime.StepSeconds(0.5);
        std::vector<float> state;
        for (const auto& particle : system.Particles()) {
            state.insert(
                state.end(), {particle.position.x, particle.position.y, particle.velocity.x, particle.velocity.y});
        }
        return state;
    };
    const auto first = run();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

TEST_F(ParticleSystemTest, StreamEmitsAtItsRateAndStopsAfterOneCycleWithoutLoop)
{
    auto& looping = MakeSystem();
    looping.rateOverTime = 20.0f;
    // Longer than the 2 s simulated, so nothing expires and the count equals what was emitted: 20
    // * 2 = 40, and 20 * 0.5 = 10 for the system that stops.
    looping.startLifetime = 10.0f;
    auto& once = MakeSystem();
    once.rateOverTime = 20.0f;
    once.startLifetime = 10.0f;
    once.loop = false;
    once.duration = 0.5f;

    runtime.StepSeconds(2.0);

    EXPECT_NEAR(static_cast<double>(looping.ParticleCount()), 40.0, 1.0);
    EXPECT_TRUE(looping.IsEmitting());
    EXPECT_NEAR(static_cast<double>(once.ParticleCount()), 10.0, 1.0);
    EXPECT_FALSE(once.IsEmitting());
    // Emission is over, but particles in flight keep the system alive.
    EXPECT_TRUE(once.IsAlive());
}

TEST_F(ParticleSystemTest, StopKeepsParticlesInFlightAndPausedTimeFreezesThem)
{
    auto& system = MakeSystem();
    system.rateOverTime = 60.0f;
    system.startLifetime = 1.0f;
    system.gravity = {0.0f, -10.0f};
    runtime.StepSeconds(0.25);
    system.Stop();
    const auto count = system.ParticleCount();
    ASSERT_GT(count, 0u);

    Engine::Time::SetTimeScale(0.0f);
    // A copy, not a reference, so it still holds the old state after the steps that follow.
    const auto frozen = system.Particles().front();
    runtime.StepSeconds(2.0);
    EXPECT_EQ(system.ParticleCount(), count);
    EXPECT_EQ(system.Particles().front().position, frozen.position);

    Engine::Time::SetTimeScale(1.0f);
    runtime.Step();
    EXPECT_LT(system.Particles().front().velocity.y, frozen.velocity.y);
    // With the step before it this exceeds the 1 s lifetime, so even the youngest particle is
    // gone.
    runtime.StepSeconds(1.0);
    EXPECT_EQ(system.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourFadesTowardsTheEndTintAndCountIsCapped)
{
    auto& system = MakeSystem();
    system.playOnStart = false;
    system.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    system.maxParticles = 4;
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 4u);

    runtime.StepSeconds(0.25);
    // Halfway through its 0.5 s life a particle has lost half its alpha, while its green has not
    // moved from 0.5.
    const auto colour = system.ColorOf(system.Particles().front());
    EXPECT_NEAR(colour.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
}

}
