#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "tests/game/Units/Support/BattleSandbox.h"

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
