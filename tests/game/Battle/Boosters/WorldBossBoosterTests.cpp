/*
 * Feeds tick times by hand to boosters that share one BattleRunData and checks how its dealt
 * damage, which serves as the score, grows. The fixture sets a multiplier of 0.1, a delay of 10
 * and the world boss mode, and a test that needs another mode changes it before it builds its
 * booster. Boosters are activated before their first tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Battle/Boosters/BoosterEffects/WorldBoss/IncreaseWorldBossScoreBooster.h"
#include "game/Battle/Boosters/Data/WorldBoss/IncreaseWorldBossScoreBoosterData.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

struct WorldBossBoosterTests : testing::Test {
    WorldBossBoosterTests() {
        data.PointsMultiplier = 0.1f;
        data.TickDelay = 10;
        levelData.Mode = LevelMode::WorldBoss;
    }
    UnitsTestContext context;
    BattleRunData run{context.Subscriber<EnemyKilledEvent>(), context.Subscriber<AdWatchEvent>(),
                      context.Subscriber<AdFailEvent>(), context.Definitions(), context.World().Loop()};
    IdleLevelDataHolder levelData;
    // Refers to an entry made through the context, so it must stay declared after it: members are
    // initialised in this order.
    IncreaseWorldBossScoreBoosterData& data =
        context.Definitions().Add<IncreaseWorldBossScoreBoosterData>("Frenzy");
};

}  // namespace

// Each adds a tenth of the score it finds, one after the other: 100, 110, 121.
TEST_F(WorldBossBoosterTests, TwoScoreIncreasesCompoundOncePerInterval) {
    run.SetDealtDamage(100);
    IncreaseWorldBossScoreBooster first(data, context.Locks(), run, &levelData, EquipType::None);
    IncreaseWorldBossScoreBooster second(data, context.Locks(), run, &levelData, EquipType::None);
    first.Activate(nullptr);
    second.Activate(nullptr);
    for (IncreaseWorldBossScoreBooster* booster : {&first, &second})
        EXPECT_TRUE(booster->Tick(nullptr, 9.5f));
    EXPECT_FLOAT_EQ(run.DamageDealt.Value(), 100);
    // 9.5 + 0.6 = 10.1 passes the delay of 10. The second booster reads the 110 that the first has
    // just written.
    for (IncreaseWorldBossScoreBooster* booster : {&first, &second}) booster->Tick(nullptr, 0.6f);
    EXPECT_FLOAT_EQ(run.DamageDealt.Value(), 121);
    // The 0.1 s past the interval is dropped: the next increase comes 10 s after this one.
    for (IncreaseWorldBossScoreBooster* booster : {&first, &second}) booster->Tick(nullptr, 9.95f);
    // A kept surplus would give 0.1 + 9.95 = 10.05 and a third round of increases.
    EXPECT_FLOAT_EQ(run.DamageDealt.Value(), 121);
}

TEST_F(WorldBossBoosterTests, OutsideAWorldBossBattleTheScoreStaysAndAnErrorSaysWhy) {
    levelData.Mode = LevelMode::Main;
    run.SetDealtDamage(100);
    // Created before the booster, so an error counts whether construction, activation or the tick
    // logs it.
    LoggedProblems problems;
    IncreaseWorldBossScoreBooster booster(data, context.Locks(), run, &levelData, EquipType::None);
    booster.Activate(nullptr);
    EXPECT_TRUE(booster.Tick(nullptr, 50));
    EXPECT_FLOAT_EQ(run.DamageDealt.Value(), 100);
    EXPECT_EQ(problems.errors.size(), 1u);
}
