/*
 * Pins down the life of a particle system: emission by burst and by rate, the end of a play, both
 * ways of stopping, the reach into child systems, activation and the random sequence. MakeBurst
 * prepares a system while its object is inactive and then activates it, after which a test plays
 * it or lets activation do so. Expected counts follow from rate, lifetime and elapsed time, with a
 * tolerance where whole frames can shift the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace vfx_tests {

class ParticleFixture : public testing::Test {
protected:
    ParticleFixture() { Log::SetConsoleEnabled(false); }
    ~ParticleFixture() override { Log::SetConsoleEnabled(true); }

    // A system with a one-second cycle that does not loop: a burst of `burst` at the start, no rate,
    // particles of `lifetime` seconds.
    ParticleSystem& MakeBurst(SceneObject& object, int burst, float lifetime, bool playOnAwake = false) {
        // Adding the component to an inactive object holds back play on awake until the settings
        // below are in place.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.Main().duration = 1;
        system.Main().loop = false;
        system.Main().startLifetime = MinMaxCurve(lifetime);
        system.Main().playOnAwake = playOnAwake;
        system.Emission().rateOverTime = 0;
        system.Emission().bursts = {{0, burst}};
        object.SetActive(true);
        return system;
    }

    testing_support::HeadlessWorld world;
};

}  // namespace vfx_tests

using vfx_tests::ParticleFixture;

TEST_F(ParticleFixture, BurstParticlesLiveTheirStartLifetimeAndThenThePlayEnds) {
    SceneObject& object = SceneObject::Create("Gold");
    ParticleSystem& system = MakeBurst(object, 12, 0.5f);
    EXPECT_TRUE(system.IsStopped());
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    world.Frames(1);
    EXPECT_EQ(system.ParticleCount(), 12);
    EXPECT_FLOAT_EQ(system.Main().startLifetime.constant, 0.5f);
    // One frame plus 0.45 s is still short of the 0.5 s lifetime. The next 0.1 s takes the
    // particles past it.
    world.Seconds(0.45);
    EXPECT_EQ(system.ParticleCount(), 12);
    world.Seconds(0.1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying()) << "the cycle of one second is still running";
    // This passes the one-second cycle. A play that does not loop ends once the cycle is over,
    // even though its last particle died much earlier.
    world.Seconds(0.5);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleFixture, StopEmittingLetsLiveParticlesFinishWhileClearRemovesThem) {
    for (const auto behavior :
         {ParticleSystemStopBehavior::StopEmitting, ParticleSystemStopBehavior::StopEmittingAndClear}) {
        SceneObject& object = SceneObject::Create("Spray");
        // An empty burst leaves the system without particles of its own accord. The loop and the
        // rate set below make it a steady spray.
        ParticleSystem& system = MakeBurst(object, 0, 1.0f);
        system.Main().loop = true;
        system.Emission().rateOverTime = 60;
        system.Play();
        world.Seconds(0.5);
        const int live = system.ParticleCount();
        // 60 a second for 0.5 s gives 30, and 2 either way allows for frame rounding.
        EXPECT_NEAR(live, 30, 2);
        system.Stop(true, behavior);
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_FALSE(system.IsEmitting());
        // After StopEmitting the system is in a state between the two ends: not playing, yet not
        // stopped while particles live. Stopped and alive are opposites here, and playing is
        // separate from both.
        if (behavior == ParticleSystemStopBehavior::StopEmitting) {
            EXPECT_EQ(system.ParticleCount(), live);
            EXPECT_TRUE(system.IsAlive());
            EXPECT_FALSE(system.IsStopped());
            // The youngest particle was born just before the stop, so the wait has to exceed the
            // full lifetime of 1 s. The clearing case skips it, since there the checks below must
            // hold at once.
            world.Seconds(1.1);
        }
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_TRUE(system.IsStopped());
        EXPECT_FALSE(system.IsAlive());
    }
}

TEST_F(ParticleFixture, StopAndPlayReachChildSystemsUnlessTold) {
    SceneObject& root = SceneObject::Create("Effect");
    SceneObject& child = SceneObject::Create("Sparks", &root.GetTransform());
    ParticleSystem& parent = MakeBurst(root, 5, 1);
    ParticleSystem& sparks = MakeBurst(child, 5, 1);
    // The argument false leaves the children out. The plain call that follows must still reach the
    // child, although the parent is already playing.
    parent.Play(false);
    EXPECT_FALSE(sparks.IsPlaying());
    parent.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    world.Frames(1);
    // Sent to the parent alone. The child's count and state are read without a frame in between,
    // so the stop must reach it during the call.
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_TRUE(sparks.IsStopped());
}

TEST_F(ParticleFixture, PlayOnAwakePlaysEachTimeItIsEnabledAndDisablingClears) {
    SceneObject& object = SceneObject::Create("Pooled");
    ParticleSystem& system = MakeBurst(object, 8, 2, true);
    // No Play was called: activation inside MakeBurst started the system. Its burst appears with
    // the first frame.
    EXPECT_TRUE(system.IsPlaying());
    world.Frames(1);
    EXPECT_EQ(system.ParticleCount(), 8);
    object.SetActive(false);
    // Disabling drops the particles immediately. They live 2 s, so without this the count after
    // enabling again would be 16 and not 8.
    EXPECT_EQ(system.ParticleCount(), 0);
    object.SetActive(true);
    world.Frames(1);
    EXPECT_EQ(system.ParticleCount(), 8) << "the burst again";
}

TEST_F(ParticleFixture, LoopingRateEmitsAtItsRateAndCapsAtMaxParticles) {
    SceneObject& object = SceneObject::Create("Rain");
    ParticleSystem& system = MakeBurst(object, 0, 10);
    system.Main().loop = true;
    system.Main().maxParticles = 50;
    system.Emission().rateOverTime = 20;
    system.Play();
    world.Seconds(1.0);
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    // After 4 s the rate has asked for 20 * 4 = 80 particles, and with a lifetime of 10 s none has
    // died. The limit of 50 is what holds the count.
    world.Seconds(3.0);
    EXPECT_EQ(system.ParticleCount(), 50);
    Time::SetTimeScale(0);
    const auto count = system.ParticleCount();
    world.Seconds(1.0);
    EXPECT_EQ(system.ParticleCount(), count) << "scaled time stops";
}

namespace vfx_tests {

// The velocities of the first burst of a system left to pick its own seed.
std::vector<Vector3> FirstBurstVelocities(testing_support::HeadlessWorld& world, const std::string& name) {
    // The world passed in serves to step the frame, while Create takes no world. The speed is a
    // range from 1 to 5, so the velocities show which random numbers were drawn.
    SceneObject& object = SceneObject::Create(name);
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.Main().loop = false;
    system.Main().startSpeed = MinMaxCurve(1, 5);
    system.Emission().rateOverTime = 0;
    system.Emission().bursts = {{0, 4}};
    object.SetActive(true);
    system.Play();
    world.Frames(1);
    std::vector<Vector3> velocities;
    // The velocities are copied out, so the caller can compare them after later systems have been
    // made.
    for (const Particle& particle : system.Particles()) velocities.push_back(particle.velocity);
    return velocities;
}

}  // namespace vfx_tests

TEST_F(ParticleFixture, UnseededSystemsPlayTheSameInEverySceneWhateverCameBefore) {
    const std::vector<Vector3> first = vfx_tests::FirstBurstVelocities(world, "First");
    const std::vector<Vector3> second = vfx_tests::FirstBurstVelocities(world, "Second");
    // Without this, two empty lists would compare equal and the last check would prove nothing.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_NE(first, second) << "two systems of one scene draw sequences of their own";

    // A new world (as a later test or a later run): its first system draws as the first one did here.
    testing_support::HeadlessWorld other;
    // Two systems have already drawn numbers before this one. An exact match means the seed does
    // not come from a count that runs on across worlds.
    EXPECT_EQ(vfx_tests::FirstBurstVelocities(other, "First"), first);
}
