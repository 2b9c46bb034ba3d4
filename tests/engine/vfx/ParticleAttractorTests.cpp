/*
 * Checks how an attractor pulls the particles of registered systems to itself and raises an event
 * per arrival, and how a UI effect drives the particle system on its object. The fixture places
 * the attractor and counts its events, and Burst makes systems whose particles are all born
 * together, so arrivals can be predicted from the delay and the duration. The tests then step the
 * world past those moments and compare the count with the particles left.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleAttractor.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/UiParticleEffect.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace vfx_tests {

// An attractor 100 units along +X (particles begin to fly at 0.2 s, arrive at 0.7 s) and a counter
// of its events.
class AttractorFixture : public testing::Test {
protected:
    // The world member already exists when this body runs, so objects can be created here.
    AttractorFixture() {
        Log::SetConsoleEnabled(false);
        SceneObject& object = SceneObject::Create("Counter");
        object.GetTransform().SetPosition({100, 0, 0});
        attractor = &object.AddComponent<ParticleAttractor>();
        attractor->SetDelay(0.2f);
        attractor->SetDuration(0.5f);
        counting = attractor->OnAttracted().AddListener([this] { ++attracted; });
    }
    ~AttractorFixture() override { Log::SetConsoleEnabled(true); }

    // A burst of `count` slow particles of `lifetime` seconds at the origin, played at once.
    ParticleSystem& Burst(const char* name, int count, float lifetime) {
        SceneObject& object = SceneObject::Create(name);
        // The object stays inactive until the system is set up. Play on awake acts on activation,
        // so an active object could start with default settings.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.Main().loop = false;
        system.Main().playOnAwake = true;
        system.Main().startLifetime = MinMaxCurve(lifetime);
        system.Main().startSpeed = MinMaxCurve(1.0f);
        system.Emission().rateOverTime = 0;
        // The first number is the time in the cycle and the second the particle count. With the
        // rate at 0 this burst is the sole source of particles.
        system.Emission().bursts = {{0, count}};
        object.SetActive(true);
        return system;
    }

    testing_support::HeadlessWorld world;
    ParticleAttractor* attractor = nullptr;
    int attracted = 0;
    // Declared last and so destroyed first, while the counter that its listener writes to and the
    // world are still there.
    ListenerSubscription counting;
};

}  // namespace vfx_tests

using vfx_tests::AttractorFixture;

TEST_F(AttractorFixture, ParticlesFlyToTheAttractorAfterTheDelayAndEachArrivalIsRaisedOnce) {
    ParticleSystem& coins = Burst("Coins", 6, 5.0f);
    attractor->AddParticleSystem(coins);
    // Adding the same system twice keeps one entry. A second entry could pull the particles twice
    // or raise their arrivals twice.
    attractor->AddParticleSystem(coins);
    EXPECT_EQ(attractor->ParticleSystemCount(), 1);
    // Still before the 0.2 s delay, so the particles drift at their own speed of 1 and remain near
    // the origin.
    world.Seconds(0.15);
    ASSERT_EQ(coins.ParticleCount(), 6);
    for (const Particle& p : coins.Particles()) EXPECT_LT(glm::length(p.position), 1.0f) << "not pulled yet";

    world.Seconds(0.3);  // about 0.45 s old: half way
    ASSERT_EQ(coins.ParticleCount(), 6);
    for (const Particle& p : coins.Particles()) {
        // At 0.45 s the flight is (0.45 - 0.2) / 0.5 = half done, which puts x near 50 on the way
        // to 100. The tolerance leaves room for the start positions and for whole frames.
        EXPECT_NEAR(p.position.x, 50, 5);
        // A particle in flight has no velocity of its own, so the system's own movement does not
        // add to the pull.
        EXPECT_EQ(p.velocity, Vector3(0.0f));
    }
    EXPECT_EQ(attracted, 0);

    // The age is now about 0.75 s, past the arrival at 0.7 s. The lifetime is 5 s, so the
    // particles are gone because they arrived, not because they aged out.
    world.Seconds(0.3);
    EXPECT_EQ(coins.ParticleCount(), 0);
    EXPECT_EQ(attracted, 6);
    world.Seconds(1);
    EXPECT_EQ(attracted, 6);
}

TEST_F(AttractorFixture, ParticlesThatDieOnTheWayOrBelongToSystemsNotAddedNeverArrive) {
    // These die at 0.5 s, between the start of the flight at 0.2 s and the arrival at 0.7 s. Dying
    // on the way must not count as arriving.
    ParticleSystem& shortLived = Burst("ShortLived", 4, 0.5f);
    ParticleSystem& elsewhere = Burst("Elsewhere", 3, 5.0f);
    ParticleSystem& removed = Burst("Removed", 2, 5.0f);
    attractor->AddParticleSystem(shortLived);
    attractor->AddParticleSystem(removed);
    EXPECT_TRUE(attractor->RemoveParticleSystem(removed));
    // Removing a system that was not added is reported with false and is not an error.
    EXPECT_FALSE(attractor->RemoveParticleSystem(elsewhere));
    world.Seconds(1.5);
    EXPECT_EQ(attracted, 0);
    EXPECT_EQ(shortLived.ParticleCount(), 0);
    EXPECT_EQ(elsewhere.ParticleCount(), 3);
    EXPECT_EQ(removed.ParticleCount(), 2);
    // Left to fly on their own: within the shape's radius plus 1.5 s at a speed of 1.
    for (const Particle& p : elsewhere.Particles()) EXPECT_LT(glm::length(p.position), 2.51f);
}

TEST_F(AttractorFixture, AListenerMayStopTheFlightAndADestroyedSystemIsDropped) {
    ParticleSystem& first = Burst("First", 3, 5.0f);
    attractor->AddParticleSystem(first);
    // The first arrival stops the attractor's listeners from hearing more, as a flight's end does.
    const ListenerSubscription stopping = attractor->OnAttracted().AddListener([this, &first] {
        // The fixture's listener was added first and runs first, so the count is already 1 at the
        // first arrival. This one then clears the particles and disables the attractor from inside
        // the event, while two more particles of the same burst are due to arrive.
        if (attracted == 1) {
            first.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
            attractor->SetEnabled(false);
        }
    });
    world.Seconds(0.8);
    EXPECT_EQ(attracted, 1) << "a disabled attractor raises no more";

    attractor->SetEnabled(true);
    ParticleSystem& second = Burst("Second", 2, 5.0f);
    attractor->AddParticleSystem(second);
    // The first system still counts: stopping and clearing it, or disabling the attractor, does
    // not unregister it.
    EXPECT_EQ(attractor->ParticleSystemCount(), 2);
    // The reference to the second system is dead from here on. The attractor must notice this by
    // its next frame without being told.
    DestroyImmediate(second.GetObject());
    world.Frames(1);
    EXPECT_EQ(attractor->ParticleSystemCount(), 1);
}

TEST_F(AttractorFixture, UiEffectPlaysAndStopsItsSystemWithItsChildren) {
    SceneObject& effect = SceneObject::Create("Effect");
    effect.SetActive(false);
    auto& ui = effect.AddComponent<UiParticleEffect>();
    // The effect has no particle system yet. The same getter finds the one added later, so an
    // early null result does not stick.
    EXPECT_EQ(ui.System(), nullptr);
    ui.Play();  // nothing to play: no harm
    auto& system = effect.AddComponent<ParticleSystem>();
    system.Main().playOnAwake = false;
    SceneObject& child = SceneObject::Create("Sparks");
    child.GetTransform().SetParent(&effect.GetTransform(), false);
    auto& sparks = child.AddComponent<ParticleSystem>();
    sparks.Main().playOnAwake = false;
    // Neither system plays on awake, so activation starts nothing and the playing states below
    // come from Play.
    effect.SetActive(true);
    EXPECT_EQ(ui.System(), &system);

    ui.Play();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(sparks.IsPlaying());
    world.Seconds(0.5);
    ASSERT_GT(sparks.ParticleCount(), 0);
    ui.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(sparks.ParticleCount(), 0) << "cleared by default";
    ui.Play();
    world.Seconds(0.5);
    // Without clearing, the particles already in the air stay, so the count is still above zero
    // straight after the call.
    ui.Stop(ParticleSystemStopBehavior::StopEmitting);
    EXPECT_GT(sparks.ParticleCount(), 0) << "left to finish";
    ui.SetScale({2, 2, 2});
    EXPECT_EQ(ui.Scale(), Vector3(2.0f));
}
