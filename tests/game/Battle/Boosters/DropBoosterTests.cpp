/*
 * Drives health-band and timed drop boosters on spawned enemies and counts the loot events they
 * raise. The fixture subscribes to ResourceDropEvent, so a test adds a booster, deals damage or
 * lets world time pass, and then compares the shared counter with the expected number. Every enemy
 * of a test feeds that one counter, so it has to be reset wherever earlier drops must not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Battle/Boosters/BoosterEffects/Drop/DropBoosters.h"
#include "game/Battle/Boosters/Data/Drop/DropBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;
using namespace units_test;

namespace {

// Member order matters here: `drop` and `bands` are created through `context`, and the
// subscription comes last, so it ends before the counter and the context it relies on are
// destroyed. The constructor body runs after all of them and links the bands to the loot.
struct DropBoosterTests : testing::Test {
    DropBoosterTests() {
        bands.healthRangeBoostersList = {{0.6f, 1.0f}, {0.3f, 0.6f}, {0.0f, 0.3f}};
        bands.dropData = &drop;
    }
    Enemy& Spawn() {
        EnemyCharacteristics config;
        config.maxHealth = 100;
        return context.SpawnEnemy("Looter", config);
    }
    void Hit(Enemy& enemy, float damage) {
        enemy.GetDamage(damage, 0, false, DamageType::Weapon, "Gun", "Tag", nullptr, nullptr,
                        EquipType::None);
    }

    UnitsTestContext context;
    DropData& drop = context.Definitions().Add<DropData>("Coins");
    HealthDependentDropBoosterData& bands =
        context.Definitions().Add<HealthDependentDropBoosterData>("Bands");
    int drops = 0;
    engine::Subscription recorder =
        context.Subscriber<ResourceDropEvent>().Subscribe([this](const ResourceDropEvent& e) {
            // Compares addresses, so a drop with equal content but another definition still fails.
            EXPECT_EQ(e.DropData, &drop);
            ++drops;
        });
};

}  // namespace

// Bands (0.6, 1], (0.3, 0.6], (0, 0.3]: entering a band drops once; a fall past bands drops each band
// passed that has not dropped; staying in a band drops nothing. 60 % lies in the middle band.
TEST_F(DropBoosterTests, EachHealthBandEnteredOrPassedDropsItsLoot) {
    struct Case {
        std::vector<float> hits;
        int expected;
    };
    // Hits are taken from 100 health. 39 leaves 61 %, still the top band; 40 leaves exactly 60 %
    // and enters the middle one; {41, 5} ends at 54 % without a further drop; 80 falls past the
    // middle band to 20 % and yields 1 + 2; {45, 30} reaches the same three in two steps.
    for (const Case& c : {Case{{}, 1}, Case{{39}, 1}, Case{{40}, 2}, Case{{41}, 2}, Case{{41, 5}, 2},
                          Case{{80}, 3}, Case{{45, 30}, 3}}) {
        Enemy& enemy = Spawn();
        // Starts each case at zero before the effect is added, because adding it already drops for
        // the band a full health lies in.
        drops = 0;
        enemy.AddEffect(&bands, 1, EquipType::None);
        for (float hit : c.hits) Hit(enemy, hit);
        EXPECT_EQ(drops, c.expected) << c.hits.size() << " " << (c.hits.empty() ? 0 : c.hits[0]);
    }
}

TEST_F(DropBoosterTests, StoppingDropsEveryBandThatHasNotDroppedYetOnce) {
    Enemy& enemy = Spawn();
    auto* booster = dynamic_cast<HealthDependentDropBooster*>(enemy.AddEffect(&bands, 1, EquipType::None));
    ASSERT_NE(booster, nullptr);
    // 50 % opens the middle band after the top one, which leaves one band for Stop to pay out.
    Hit(enemy, 50);
    EXPECT_EQ(drops, 2);
    booster->Stop(&enemy);
    EXPECT_EQ(drops, 3);
    booster->Stop(&enemy);
    EXPECT_EQ(drops, 3);
}

TEST_F(DropBoosterTests, ATimedDropLootsOnEveryTickAndASecondAddGivesAnotherRun) {
    auto& timed = context.Definitions().Add<ResourceDropBoosterData>("Trickle");
    timed.tickCount = 3;
    timed.tickDelay = 1;
    timed.dropData = &drop;
    Enemy& enemy = Spawn();
    enemy.AddEffect(&timed, 1, EquipType::None);
    context.World().Seconds(3.5);
    EXPECT_EQ(drops, 3);
    // Two further seconds show that the run ended with its three ticks and not because the clock
    // stopped.
    context.World().Seconds(2);
    EXPECT_EQ(drops, 3);
    // Added under another slot after the first run has ended: 3 + 3 = 6.
    enemy.AddEffect(&timed, 1, EquipType::MainWeapon);
    context.World().Seconds(3.5);
    EXPECT_EQ(drops, 6);
}

// An effect raised the maximum and nothing has read it since: the bands still see the share of health
// the unit has (full), whichever way a compiler orders a call's arguments.
TEST_F(DropBoosterTests, ARaisedMaximumKeepsTheShareTheBandsSee) {
    Enemy& enemy = Spawn();
    auto& more = ParamDefinition(context, "MoreHp", ParamType::MaxHealth, ModificatorType::Abs, 100);
    enemy.AddEffect(&more, 1, EquipType::None);
    drops = 0;
    enemy.AddEffect(&bands, 1, EquipType::None);
    EXPECT_EQ(enemy.Health()->MaxValue(), 200);
    EXPECT_EQ(enemy.Health()->Value(), 200);
    EXPECT_EQ(drops, 1) << "a full health enters the top band only";
}
