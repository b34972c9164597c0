/*
 * Steps a single particle effect through time and checks how many particles it holds, how they
 * change with age and when it counts as playing or alive. The fixture removes random variation and
 * gives particles a long life, so the expected numbers follow from the settings each test makes.
 */
#include <gtest/gtest.h>

#include "engine/particle/ParticleModule.h"
#include "engine/particle/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() {
        world.runtime.addModule<engine::ParticleModule>();
        fx = &world.create("Fx").add<engine::ParticleSystem>();
        // Ten seconds outlast the emission tests, so no particle dies there and the counts simply
        // add up.
        fx->lifetime = 10.0f;
        fx->lifetimeJitter = 0.0f;
        fx->speedJitter = 0.0f;
    }
    testing_support::TestWorld world;
    engine::ParticleSystem* fx = nullptr;
};

TEST_F(ParticleSystemTest, BurstsThenEmitsAtItsRateForOneCycle) {
    fx->burst = 5;
    fx->rate = 30.0f;
    fx->duration = 1.0f;
    fx->play();
    EXPECT_EQ(fx->particleCount(), 5);
    world.seconds(0.5);
    EXPECT_NEAR(fx->particleCount(), 5 + 15, 1);
    world.seconds(1.0);
    // After 1.5 seconds only the one-second cycle has emitted: 30 particles on top of the burst.
    // The effect no longer plays but stays alive while particles remain.
    EXPECT_NEAR(fx->particleCount(), 5 + 30, 1);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->isAlive());
}

TEST_F(ParticleSystemTest, LoopingRestartsTheBurstAndTheCapHolds) {
    fx->burst = 40;
    fx->maxParticles = 100;
    fx->duration = 0.5f;
    fx->looping = true;
    fx->play();
    world.seconds(1.05);
    EXPECT_EQ(fx->particleCount(), 100);  // three bursts of 40, capped
    EXPECT_TRUE(fx->isPlaying());
    // Passing true removes the live particles too, so nothing is left to keep the effect alive.
    fx->stop(true);
    EXPECT_FALSE(fx->isAlive());
}

TEST_F(ParticleSystemTest, ParticlesFallChangeOverLifeAndDie) {
    fx->speed = 0.0f;
    fx->lifetime = 1.0f;
    fx->burst = 1;
    fx->gravity = {0.0f, -10.0f, 0.0f};
    fx->startColor = {1, 0, 0, 1};
    fx->endColor = {0, 0, 1, 0};
    fx->startSize = 1.0f;
    fx->endSize = 0.0f;
    fx->play();
    world.seconds(0.5);
    ASSERT_EQ(fx->particleCount(), 1);
    const engine::Particle& p = fx->particles()[0];
    // Half of 10 times 0.5 squared is a fall of 1.25; the tolerance absorbs the error of moving in
    // steps.
    EXPECT_NEAR(p.position.y, -0.5f * 10.0f * 0.25f, 0.1f);
    EXPECT_NEAR(fx->colorAt(p).r, 0.5f, 0.02f);
    EXPECT_NEAR(fx->sizeAt(p), 0.5f, 0.02f);

    world.runtime.time().timeScale = 0.0;  // a paused game freezes its effects
    world.seconds(1.0);
    EXPECT_EQ(fx->particleCount(), 1);
    world.runtime.time().timeScale = 1.0;
    // The particle's age reaches 0.5 + 0.6 = 1.1 seconds, just past its lifetime, as the paused
    // second doesn't count.
    world.seconds(0.6);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isAlive());
}

}  // namespace
