/*
 * Checks an emission value that swings between two bounds, first as a pure function of time and
 * then as a component running in a scene. The scene tests step frames and compare the value in the
 * renderer's property block with Evaluate at the current game time. Game time scale is global
 * state, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/Core/KovraRender/Runtime/Components/Utils/EmissionPingPong.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using game::test::LogCapture;
using game::test::PipelineFixture;

namespace {

class EmissionPingPongTests : public PipelineFixture {
protected:
    EmissionPingPongTests() {
        // The material's value of 5 lies outside the bounds used in the tests, so a read from the
        // material, or a write to it, would show up at once.
        material = Material("Glow", "Test/Lit");
        material->SetFloat(EmissionPingPong::EmissionPower, 5);
    }
    // A scale left at 0.5 would slow down whatever test runs next in the same process.
    ~EmissionPingPongTests() override { engine::Time::SetTimeScale(1); }

    EmissionPingPong& Glow(const std::string& name, float minEmission, float maxEmission, float speed = 1) {
        engine::MeshRenderer& renderer = Cube(name, {0, 0, 0}, material);
        auto& glow = renderer.GetObject().AddComponent<EmissionPingPong>();
        glow.minEmission = minEmission;
        glow.maxEmission = maxEmission;
        glow.speed = speed;
        return glow;
    }
    // Reads the per-renderer override, not the material's value.
    static float Power(const EmissionPingPong& glow) {
        return glow.GetObject().GetComponent<engine::MeshRenderer>()->PropertyBlock().GetFloat(
            EmissionPingPong::EmissionPower);
    }

    engine::MaterialPtr material;
};

}  // namespace

TEST(EmissionPingPongWaveTests, TheWaveRisesFromTheMinimumToTheMaximumAndBack) {
    struct Case {
        double t;
        float value;
    };
    // Minimum 0.1, maximum 1, speed 1: a period of 1.8 s.
    for (const Case& c : {Case{0, 0.1f}, Case{0.45, 0.55f}, Case{0.9, 1}, Case{1.35, 0.55f}, Case{1.8, 0.1f},
                          Case{2.7, 1}, Case{1800.45, 0.55f}})
        EXPECT_NEAR(EmissionPingPong::Evaluate(0.1f, 1, c.t), c.value, 1e-4) << c.t;
}

TEST(EmissionPingPongWaveTests, EqualBoundsGiveTheMinimumAndNeverNaN) {
    // Equal bounds make the period zero, and a remainder by zero would be NaN. The comparison is
    // exact because the minimum itself must come back.
    for (double t : {0.0, 0.5, 7.25}) EXPECT_EQ(EmissionPingPong::Evaluate(0.4f, 0.4f, t), 0.4f) << t;
}

TEST_F(EmissionPingPongTests, ThePowerFollowsScaledGameTimeThroughThePropertyBlockAlone) {
    EmissionPingPong& glow = Glow("Orb", 0.1f, 1, 2);
    engine::Time::SetTimeScale(0.5);
    for (int i = 0; i < 20; ++i) {
        world.Frames(1);
        // Speed multiplies the time before the wave is evaluated, hence the factor 2.
        EXPECT_NEAR(Power(glow), EmissionPingPong::Evaluate(0.1f, 1, engine::Time::TimeSinceStart() * 2),
                    1e-5)
            << i;
    }
    // Guards against a clock stuck at zero, with which the loop above would pass without testing
    // any movement.
    EXPECT_GT(engine::Time::TimeSinceStart(), 0);
    // The shared material keeps its own value.
    EXPECT_EQ(material->GetFloat(EmissionPingPong::EmissionPower), 5);
    EXPECT_EQ(glow.GetObject().GetComponent<engine::MeshRenderer>()->SharedMaterial(), material);
}

TEST_F(EmissionPingPongTests, EqualBoundsHoldTheMinimumAndInvertedOnesAreSwappedWithOneWarning) {
    LogCapture log;
    EmissionPingPong& flat = Glow("Flat", 0.6f, 0.6f);
    EmissionPingPong& inverted = Glow("Upside", 1, 0.1f);
    for (int i = 0; i < 10; ++i) {
        world.Frames(1);
        EXPECT_EQ(Power(flat), 0.6f);
        EXPECT_NEAR(Power(inverted), EmissionPingPong::Evaluate(0.1f, 1, engine::Time::TimeSinceStart()),
                    1e-5);
    }
    // Ten frames give a single warning, so it is not repeated per frame, and equal bounds do not
    // count as inverted.
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log.Entries()[0].message,
              "EmissionPingPong on Upside: maxEmission is below minEmission; the two are swapped");
}
