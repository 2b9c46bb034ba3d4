#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "tests/game/Battle/Units/Support/BattleSandbox.h"
#include "tests/game/Battle/Units/Support/BoosterWavesSandbox.h"

using namespace units_test;

namespace {

bool Has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace

TEST(BattleSandboxTests, TwoRunsOfTheScriptedBattleWriteTheSameLog) {
    std::vector<std::string> first = BattleSandbox().Run();
    std::vector<std::string> second = BattleSandbox().Run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(BattleSandboxTests, TheScriptedBattleShowsWhatTheShippedDefinitionsDo) {
    const std::vector<std::string> log = BattleSandbox().Run();
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    const std::vector<std::string> expected = {
        // Units on the layers of their factions, as the shipped physics settings name them.
        "Player on layer Player", "Grunt on layer Enemy", "Stray on layer Neutrals1",
        // +0.5 per stack, capped at 3 stacks; the fourth add is refused as a stack but still reported.
        "player move speed 1.00", "player move speed 2.50", "player damage 10.00", "player damage 12.50",
        // The timed +25 % restarts when added again at 1.5 s, so it is still held at 3 s and gone at 4 s.
        "player: added Booster_DamagePctTimed x1.00 again", "after 3 s the timed effect is held",
        "player: removed Booster_DamagePctTimed", "after 4 s 1 effect held",
        // Two stacks of +10 % health: 144 maximum, the value keeps its half.
        "grunt: added Booster_Enemy_Hp x2.00", "grunt health 72.00/144.00",
        "grunt: added Booster_Enemy_Haste x1.00", "grunt speed 2.40",
        // +50 % against swarm members only.
        "player damage against 'Swarm' 15.00", "player damage against 'Tank' 10.00",
        "player damage against '' 10.00",
        // 25 less armour 5; then divided by 1.5 by the received-damage reduction; then the shield of a
        // quarter of 144 takes it.
        "player dealt 20.00", "grunt after armour 52.00", "player dealt 13.33",
        "grunt after the reduction 38.67", "grunt shields 22.67, health 38.67", "swarmer died",
        "swarmer alive no, hits heard 4", "player health 120.00", "player regenerated to 128.00",
        "player healed to 200.00", "player alive no", "player revived to 100.00",
        // 25 less armour 5 sets the brute burning; its thorns send back a quarter per stack of the next 20.
        "brute burning yes, health 100.00", "thorns returned 10.00"};
    for (const std::string& line : expected) EXPECT_TRUE(Has(log, line)) << line << " not in\n" << all;
}

TEST(BattleSandboxTests, AnIdTheContentDoesNotHoldIsNotFound) {
    BattleSandbox sandbox;
    EXPECT_THROW(sandbox.Booster("Booster_Missing"), engine::KeyNotFoundException);
}

TEST(BoosterWavesSandboxTests, TwoRunsOfTheScriptedWavesWriteTheSameLog) {
    std::vector<std::string> first = BoosterWavesSandbox().Run();
    std::vector<std::string> second = BoosterWavesSandbox().Run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(BoosterWavesSandboxTests, TheScriptedWavesShowWhatTheShippedBoostersDo) {
    const std::vector<std::string> log = BoosterWavesSandbox().Run();
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    const std::vector<std::string> expected = {
        // A fifth of 200 as shields from the first frame.
        "player holds 6 effects, shields 40.00",
        // The rows' health: the stage booster adds what lies above the walker's own 40, a point a stack.
        "wave 0: walker health 60.00/60.00", "wave 1: walker health 80.00/80.00",
        "wave 2: walker health 100.00/100.00",
        // The shaman's war cry gives 2 stacks a frame to the walkers within 3 of it, for 6 frames.
        "war cry: the walker beside the shaman has 12.00 more damage stacks",
        // Every fifth kill blasts the enemies around it a frame later; the hits' chance and critical
        // boosters slow their targets.
        "wave 0: 12 hits, 0 slows, 1 bombs, 6 kills so far",
        "wave 1: 16 hits, 5 slows, 2 bombs, 12 kills so far",
        "wave 2: 21 hits, 8 slows, 3 bombs, 19 kills so far",
        // Each finished wave adds a damage stack.
        "after wave 0 the player deals 33.00", "after wave 1 the player deals 36.00",
        "after wave 2 the player deals 39.00",
        // The shield takes 30, then breaks on the next 30 (20 reach the health) and stuns the brute.
        "struck: shields 10.00, health 200.00", "struck: shields 0.00, health 180.00",
        "the broken shield stunned the brute: yes",
        // The automatic revive brings back 30 % once, then leaves.
        "struck down: alive yes, health 60.00, revives 1", "the automatic revive is gone",
        // Two level-ups asked for together, 0.2 s apart, each the experience left to the next level.
        "level 1 for 10 at 0.10", "level 2 for 15 at 0.30"};
    for (const std::string& line : expected) EXPECT_TRUE(Has(log, line)) << line << " not in\n" << all;
}
