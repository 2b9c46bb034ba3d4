/*
 * Checks that a timed enemy lives until its lifetime has passed, then dies once with an event not
 * marked as a revive kill.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Battle/Enemies/KillAfter.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

TEST(KillAfterTests, AnEnemyExplodesOnceItsLifetimeRunsOutNotKilledByTheRevive) {
    ai_test::AiTestContext context;
    std::vector<bool> killedByRevive;
    engine::Subscription kills = context.Units().Subscriber<game::EnemyKilledEvent>().Subscribe(
        [&](const game::EnemyKilledEvent& e) { killedByRevive.push_back(e.KilledByRevive); });
    game::Enemy& turret = context.SpawnEnemy("Turret", "", {5, 0, 0});
    game::KillAfter& timer = turret.GetObject().AddComponent<game::KillAfter>();
    timer._enemy = &turret;
    timer.SetLifetime(0.5f);
    timer.OnEnable();
    // At 0.4 s the 0.5 s lifetime is still running; the next wait brings the total to 0.6 s.
    context.Units().World().Seconds(0.4);
    EXPECT_TRUE(turret.IsAlive());
    context.Units().World().Seconds(0.2);
    EXPECT_FALSE(turret.IsAlive());
    context.Frames(3);
    // Comparing the whole vector also proves that exactly one kill was published.
    EXPECT_EQ(killedByRevive, std::vector<bool>{false});

    game::Enemy& instant = context.SpawnEnemy("Instant", "", {6, 0, 0});
    game::KillAfter& now = instant.GetObject().AddComponent<game::KillAfter>();
    now._enemy = &instant;
    // No lifetime is set on this timer, so a single frame is enough.
    context.Frames(1);
    EXPECT_FALSE(instant.IsAlive());
}

}  // namespace
