#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

class EnemyThrowTests : public ::testing::Test {
protected:
    EnemyThrowTests() {
        blast.throwHeight = 5;
        blast.throwDistance = 4;
        characteristics.jumpSettings.impulseModifier = 1;
        characteristics.jumpSettings.dropSpeed = 1;
        characteristics.jumpSettings.dropGravity = 10;
    }

    ai_test::AiTestContext context;
    game::WeaponBallisticImpulseSettings blast;
    game::EnemyCharacteristics characteristics;
};

// The arc by hand: from the ground, 4 along and 5 up with g = 10 gives a launch of (4, 10, 0), a flight
// of 2 s lengthened by the slide allowance 0.5 x 4 / |(4, 10)|, run on an ease-out clock.
engine::Vector3 ArcPoint(float age) {
    const float flight = 2 + 0.5f * 4 / std::sqrt(116.0f);
    const float t = flight * ((age - 1) * (age - 1) * (age - 1) + 1);
    return {4 * t, std::max(0.0f, 10 * t - 5 * t * t), 0};
}

TEST_F(EnemyThrowTests, AnExplosionThrowsTheEnemyAlongTheEasedArcAndLandsIt) {
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "", {0, 0, 0}, characteristics);
    context.Frames(1);
    const auto dt = static_cast<float>(engine::Time::DeltaTime());
    enemy.HandleImpulse({-1, 0, 0}, 3, &blast);
    ASSERT_TRUE(enemy.IsDropping());
    for (int frame = 1; frame <= 20; ++frame) {
        const engine::Vector3 expected = ArcPoint(static_cast<float>(frame) * dt);
        const engine::Vector3 at = enemy.Transform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << "frame " << frame;
        if (frame == 5) {
            // A second impulse in flight changes nothing.
            enemy.HandleImpulse({5, 0, 0}, 3, &blast);
        }
        context.Frames(1);
    }
    context.Units().World().Seconds(2);
    EXPECT_FALSE(enemy.IsDropping());
    EXPECT_FLOAT_EQ(enemy.Transform().Position().y, 0);
    EXPECT_GT(enemy.Transform().Position().x, 3.9f);
    EXPECT_TRUE(enemy.Mover()->CanMove());
}

TEST_F(EnemyThrowTests, FarImpulsesAndImmuneEnemiesThrowNothing) {
    blast.distanceInfluenceFactor = 1;
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "", {0, 0, 0}, characteristics);
    // 4 away with a radius of 3: the modifier is below 0, so the arc is clamped to nothing.
    enemy.HandleImpulse({-4, 0, 0}, 3, &blast);
    context.Frames(5);
    EXPECT_FLOAT_EQ(enemy.Transform().Position().x, 0);

    characteristics.jumpSettings.impulseModifier = 0;
    game::Enemy& immune = context.SpawnEnemy("Immune", "", {10, 0, 0}, characteristics);
    immune.HandleImpulse({9, 0, 0}, 3, &blast);
    EXPECT_FALSE(immune.IsDropping());
}

}  // namespace
