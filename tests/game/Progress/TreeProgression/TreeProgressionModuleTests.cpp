/*
 * Runs the talent tree module against a real test wallet and checks levels, prices, refunds,
 * granted effects and messages. The fixture fills the attack tree, and the first call to M or Give
 * builds the module from it. Extra nodes and preset saved state therefore have to be in place
 * before that call. Tests then act through the module and read the outcome from the wallet, from
 * `w.state` or from Log objects. The last test leaves the module out and pins the saved record
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Progress/TreeProgression/TreeProgressionWorld.h"

namespace {

using game::EnemyAbilityData;
using game::RegularAbilityData;
using game::TreeProgressionModule;
using tree_test::Log;
using tree_test::Node;
using TreeType = game::TreeAbilities::TreeType;
using State = TreeProgressionModule::AbilityState;

// Attack tree: 1 (start, coins 10/20/30, damage 1/3/6) -> 2 (coins 5, enemy node for bosses)
// and 3 (coins 4 then gems 2 + coins 6, health 2/5); 4 hangs from 2 and 3 (coins 1).
struct TreeProgressionModuleTests : ::testing::Test {
    tree_test::TreeProgressionWorld w;
    // Runs anew for each test, so a test may change the tree freely. Only nodes are added here;
    // the module is left unbuilt so that the test can still add its own.
    TreeProgressionModuleTests() {
        w.Add(Node<RegularAbilityData>(1, {0}, {w.Coins(10), w.Coins(20), w.Coins(30)}, w.damage, {1, 3, 6}));
        auto boss = Node<EnemyAbilityData>(2, {1}, {w.Coins(5)}, w.health, {4});
        boss->EnemyTags = {game::EnemyTag::Boss};
        w.Add(boss);
        // Two prices give this node two levels, so one purchase opens it further but does not max
        // it.
        w.Add(Node<RegularAbilityData>(3, {1}, {w.Coins(4), w.Coins(6)}, w.health, {2, 5}));
        w.Add(Node<RegularAbilityData>(4, {2, 3}, {w.Coins(1)}, nullptr, {}));
    }
    void Give(std::int64_t coins, std::int64_t gems = 0) {
        // The wallet pointer is null until the module has been built, so this call has to come
        // first. It also ends the time in which nodes can be added.
        w.Module();
        if (coins) w.wallet->Add(*w.coins, coins, game::Grade::Common, "test", false, true);
        if (gems) w.wallet->Add(*w.gems, gems, game::Grade::Common, "test", false, true);
    }
    // Valid only after M or Give, because the asset it looks into is set when the module is built.
    const game::TreeAbilityData& N(std::int32_t id) { return w.AttackNode(id); }
    TreeProgressionModule& M() { return w.Module(); }
};

TEST_F(TreeProgressionModuleTests, AFreshPlayerHasEachTreesStartNodeOpenedAtLevelZero) {
    // Building the module is what writes the start nodes into the state; no upgrade is needed.
    M();
    EXPECT_EQ(w.state.Progress.at(TreeType::Attack), (std::map<std::int32_t, std::int32_t>{{1, 0}}));
    EXPECT_EQ(w.state.Progress.at(TreeType::Survive), (std::map<std::int32_t, std::int32_t>{{1, 0}}));
    EXPECT_EQ(M().GetAbilityState(TreeType::Attack, N(1), 3), State::Active);
    EXPECT_EQ(M().GetAbilityState(TreeType::Attack, N(2), 1), State::Inactive);
    // An opened node at level 0 does not count as progress.
    EXPECT_FALSE(M().HasProgress(TreeType::Attack));
    EXPECT_FALSE(M().PlayerCanUpgradeAnyOpenedAbility());
    // Ten coins are exactly the first price of node 1, the only opened node a purchase can go to
    // in the attack tree.
    Give(10);
    EXPECT_TRUE(M().PlayerCanUpgradeAnyOpenedAbility());
}

TEST_F(TreeProgressionModuleTests, OneLevelOrEveryLevelLeftIsPricedAndChargedFromTheSavedLevel) {
    Give(100);
    std::optional<std::vector<game::TreePriceEntry>> prices;
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), false));
    EXPECT_EQ(w.wallet->Count(*w.coins), 90);
    // The saved level is 1, so the next single level costs 20. With the last argument true the
    // levels left are summed: 20 + 30 = 50, which takes the wallet from 90 to 40.
    EXPECT_TRUE(M().CanUpgrade(TreeType::Attack, N(1), prices, false));
    ASSERT_EQ(prices->size(), 1u);
    EXPECT_EQ(prices->front().first.Count(), 20u);
    EXPECT_TRUE(M().CanUpgrade(TreeType::Attack, N(1), prices, true));
    EXPECT_EQ(prices->front().first.Count(), 50u);
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), true));
    EXPECT_EQ(w.wallet->Count(*w.coins), 40);
    EXPECT_EQ(w.Saved(1), 3);
    // A maxed node answers true with an empty list, while a closed node answers false with no list
    // at all. Callers have to tell these two apart before they read the prices.
    EXPECT_TRUE(M().CanUpgrade(TreeType::Attack, N(1), prices, false)) << "nothing left to pay";
    EXPECT_TRUE(prices->empty());
    EXPECT_EQ(M().GetAbilityState(TreeType::Attack, N(1), 3), State::Completed);
    EXPECT_FALSE(M().CanUpgrade(TreeType::Attack, N(4), prices, false));
    EXPECT_FALSE(prices.has_value()) << "a closed node has no price";
}

TEST_F(TreeProgressionModuleTests, AnUnaffordableUpgradeChangesNothing) {
    // After the first level for 10 coins, 5 are left against a price of 20.
    Give(15);
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), false));
    // Subscribed after the successful upgrade, so that anything in the log could come only from
    // the refused one.
    Log<game::ApplyBoosterEffectEvent> applied(w.apply);
    std::optional<std::vector<game::TreePriceEntry>> prices;
    EXPECT_FALSE(M().CanUpgrade(TreeType::Attack, N(1), prices, false));
    // The second half of a price entry says whether the wallet covers it; the price is listed even
    // when it does not.
    EXPECT_FALSE(prices->front().second);
    EXPECT_FALSE(M().UpgradeAbility(TreeType::Attack, N(1), false));
    EXPECT_EQ(w.wallet->Count(*w.coins), 5);
    EXPECT_EQ(w.Saved(1), 1);
    EXPECT_TRUE(applied.messages.empty());
}

TEST_F(TreeProgressionModuleTests, AnUpgradeGrantsTheStackDifferenceAndReportsIt) {
    Give(100);
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), false));
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), false));
    // The logs start after levels 1 and 2, so they hold the messages of the third upgrade alone.
    Log<game::ApplyBoosterEffectEvent> applied(w.apply);
    Log<game::TreeAbilityUpgraded> upgraded(w.upgraded);
    Log<game::FeatureChangeEvent> features(w.featureChanged);
    w.waves.highestWave = 11;
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), false));
    ASSERT_EQ(applied.messages.size(), 1u);
    // The message carries the added stacks and not the new total; sending 6 here would count the
    // earlier 3 twice.
    EXPECT_EQ(applied.messages[0].StackCount, 3.0f) << "6 at level 3 less 3 at level 2";
    EXPECT_EQ(applied.messages[0].BoosterEffectData, w.damage);
    EXPECT_EQ(applied.messages[0].UnitType, game::Faction::Player);
    EXPECT_EQ(applied.messages[0].EquipType, game::EquipType::None);
    ASSERT_EQ(upgraded.messages.size(), 1u);
    EXPECT_EQ(upgraded.messages[0].TreeType, TreeType::Attack);
    // Counts the levels bought by this call, not the node's level, which is 3 by now.
    EXPECT_EQ(upgraded.messages[0].UpgradedTimes, 1);
    ASSERT_EQ(features.messages.size(), 1u);
    EXPECT_EQ(features.messages[0].Feature, game::GameFeature::Tree);
    const auto& event = w.economy.Scope().Analytics().Events.back();
    EXPECT_EQ(event.name, "TalentUnlocked");
    EXPECT_EQ(event.networks, game::AnalyticsNetworkType::Tenjin);
    // The event reports the highest wave plus one: 11 becomes 12.
    EXPECT_EQ(std::get<std::int32_t>(event.values.at("CurrentMainProgress")), 12);
    EXPECT_EQ(event.parameters.at("Tree"), "Attack");
    EXPECT_EQ(event.parameters.at("TalentName"), "Node1");
    EXPECT_EQ(std::get<std::int32_t>(event.values.at("TalentsCount")), 3);
}

TEST_F(TreeProgressionModuleTests, AMaxedNodeOpensItsChildrenAndEitherParentOpensASharedChild) {
    Give(200);
    // Buying all three levels at once opens both children at level 0. Node 4 stays closed because
    // neither of its own parents is maxed yet.
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), true));
    EXPECT_EQ(w.state.Progress.at(TreeType::Attack),
              (std::map<std::int32_t, std::int32_t>{{1, 3}, {2, 0}, {3, 0}}));
    EXPECT_FALSE(M().CheckNodeOpened(TreeType::Attack, 4));
    // Node 2 has a single level, so one purchase maxes it and opens node 4 while node 3 is still
    // at 0.
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(2), false));
    EXPECT_TRUE(M().CheckNodeOpened(TreeType::Attack, 4)) << "one maxed parent of two is enough";
    EXPECT_TRUE(w.state.Progress.at(TreeType::Attack).contains(4));
    EXPECT_TRUE(M().IsNodeMaxedOut(TreeType::Attack, N(2)));
    EXPECT_FALSE(M().IsNodeMaxedOut(TreeType::Attack, N(3)));
}

TEST_F(TreeProgressionModuleTests, PricesOfTwoResourcesAreListedByNameDescendingAndBothAreNeeded) {
    auto mixed = Node<RegularAbilityData>(5, {0}, {w.Gems(2), w.Coins(6)}, nullptr, {});
    // The helper marks a node with the parents {0} as a start node. Node 1 already is one, and a
    // graph with two is refused when its references are linked.
    mixed->IsStartNode = false;
    mixed->MaxLevel = 1;
    mixed->PriceForEachLvl.price = {w.Gems(2), w.Coins(6)};
    // Two entries paid for one level: the node's single level costs both.
    mixed->MaxLevel = 2;
    // Must come before Give, which builds the module and moves the tree into the records.
    w.Add(mixed);
    Give(100, 1);
    std::optional<std::vector<game::TreePriceEntry>> prices;
    // Buying every level in one call brings 2 gems and 6 coins into one list. The single gem in
    // the wallet falls short, so the whole purchase is refused although the coins suffice.
    EXPECT_FALSE(M().CanUpgrade(TreeType::Attack, N(5), prices, true));
    ASSERT_EQ(prices->size(), 2u);
    EXPECT_EQ(prices->at(0).first.Res(), w.coins) << "TreeCoins before Gems";
    EXPECT_TRUE(prices->at(0).second);
    EXPECT_EQ(prices->at(1).first.Count(), 2u);
    EXPECT_FALSE(prices->at(1).second);
    EXPECT_FALSE(M().UpgradeAbility(TreeType::Attack, N(5), true));
    // The second gem completes the price. The final 94 coins also show that the refused attempt
    // took none: 100 - 6.
    w.wallet->Add(*w.gems, 1, game::Grade::Common, "test", false, true);
    EXPECT_TRUE(M().UpgradeAbility(TreeType::Attack, N(5), true));
    EXPECT_EQ(w.wallet->Count(*w.gems), 0);
    EXPECT_EQ(w.wallet->Count(*w.coins), 94);
}

TEST_F(TreeProgressionModuleTests, AResetRefundsWhatWasPaidAndListsTheStartNodeAgain) {
    Give(100);
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(1), true));
    ASSERT_TRUE(M().UpgradeAbility(TreeType::Attack, N(3), false));
    // Paid so far: 10 + 20 + 30 for node 1 and 4 for the first level of node 3, so 64 of 100.
    ASSERT_EQ(w.wallet->Count(*w.coins), 36);
    Log<game::RefundableGameResourceCountChanged> refunds(w.refundable);
    const auto refund = M().GetResetReturnResources(TreeType::Attack);
    ASSERT_EQ(refund.size(), 1u);
    EXPECT_EQ(refund[0].resource, w.coins);
    EXPECT_EQ(refund[0].count, 64);
    EXPECT_EQ(M().GetCurrencySpentByType(TreeType::Attack), 64);
    const auto applied = M().ResetTreeProgress(TreeType::Attack);
    EXPECT_EQ(w.wallet->Count(*w.coins), 100);
    // The start node is written back at level 0 and the opened children are dropped, which matches
    // the state of a fresh player.
    EXPECT_EQ(w.state.Progress.at(TreeType::Attack), (std::map<std::int32_t, std::int32_t>{{1, 0}}));
    EXPECT_FALSE(M().HasProgress(TreeType::Attack));
    EXPECT_TRUE(M().GetAllOpenedAbilitiesByFaction(game::Faction::Player, TreeType::Attack).empty());
    ASSERT_EQ(refunds.messages.size(), 1u);
    EXPECT_EQ(refunds.messages[0].Diff, 64);
    EXPECT_TRUE(refunds.messages[0].Refund);
    // The paid amounts are cleared with the levels, so a second reset cannot refund them again.
    EXPECT_TRUE(M().GetResetReturnResources(TreeType::Attack).empty());
}

// What was paid is kept with the levels: a price table changed since the purchase refunds what was paid.
TEST_F(TreeProgressionModuleTests, TheRefundIsWhatWasPaidEvenWhenThePricesChangedSince) {
    // Saved state is set before M, since the module completes it while it is being built. Two
    // levels cost 10 + 20 by the table, but the saved 12 must win.
    w.state.Progress[TreeType::Attack] = {{1, 2}};
    w.state.Spent[TreeType::Attack] = {{"TreeProgressionCoins_Res", 12}};
    M();
    const auto refund = M().GetResetReturnResources(TreeType::Attack);
    ASSERT_EQ(refund.size(), 1u);
    EXPECT_EQ(refund[0].count, 12) << "not the table's 30";
}

TEST_F(TreeProgressionModuleTests, AnOlderRecordWithoutPaidAmountsRefundsThePriceTable) {
    // With no paid amounts saved, start-up fills them in from the prices: 60 for node 1 and 4 for
    // node 3. Node 77 is not in the tree and adds nothing, yet its level stays in the record.
    w.state.Progress[TreeType::Attack] = {{1, 3}, {3, 1}, {77, 4}};
    M();
    EXPECT_EQ(w.state.Spent.at(TreeType::Attack).at("TreeProgressionCoins_Res"), 64) << "node 77 is unknown";
    EXPECT_EQ(w.state.Progress.at(TreeType::Attack).at(77), 4) << "kept";
}

TEST_F(TreeProgressionModuleTests, SavedLevelsAboveTheMaximumReadAsTheMaximum) {
    // Level 9 of 3 reads as 3, so the node counts as maxed and gives the 6 stacks of its last
    // level. The children opened at level 0 add no effect, which leaves one entry.
    w.state.Progress[TreeType::Attack] = {{1, 9}};
    M();
    EXPECT_EQ(M().GetLevel(TreeType::Attack, 1), 3);
    EXPECT_TRUE(w.state.Progress.at(TreeType::Attack).contains(2))
        << "start-up opened the maxed node's children";
    std::vector<game::BoosterEffectInfo> effects;
    M().AddEffectsForPlayer(effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].StackCount, 6.0f);
}

TEST_F(TreeProgressionModuleTests, EnemyNodesApplyByTag) {
    // No tags are set here, so the node keeps the default All and reaches both bosses and swarms.
    // Node 7 has no tag list, but its enemy faction makes it apply to every tag as well. Node 2 is
    // the only one limited to bosses.
    auto everyone = Node<EnemyAbilityData>(6, {1}, {w.Coins(1)}, w.damage, {7});
    w.Add(everyone);
    auto regular = Node<RegularAbilityData>(7, {1}, {w.Coins(1)}, w.damage, {9});
    regular->UnitType = game::Faction::Enemy;
    w.Add(regular);
    // These levels are saved directly, which spares the purchases; all enemy nodes are at level 1
    // and so use their first stack entry.
    w.state.Progress[TreeType::Attack] = {{1, 3}, {2, 1}, {6, 1}, {7, 1}};
    M();
    auto stacks = [&](game::EnemyTag tag) {
        std::vector<game::BoosterEffectInfo> effects;
        M().AddEffectsForEnemyByTag(effects, tag);
        std::vector<float> list;
        for (const auto& effect : effects) list.push_back(effect.StackCount);
        return list;
    };
    EXPECT_EQ(stacks(game::EnemyTag::Boss), (std::vector<float>{4, 7, 9}));
    EXPECT_EQ(stacks(game::EnemyTag::Swarm), (std::vector<float>{7, 9}));
    std::vector<game::BoosterEffectInfo> player;
    M().AddEffectsForPlayer(player);
    EXPECT_EQ(player.size(), 1u) << "enemy nodes never feed the player";
}

TEST_F(TreeProgressionModuleTests, TheLockGivesItsWave) {
    std::int32_t wave = 0;
    // The same module answers both checks, so the lock has to be asked at each call and not just
    // at construction. The wave 30 comes from the lock in the world's settings.
    w.locks.open = false;
    EXPECT_FALSE(M().IsUnlocked(wave));
    EXPECT_EQ(wave, 30);
    w.locks.open = true;
    EXPECT_TRUE(M().IsUnlocked(wave));
}

TEST_F(TreeProgressionModuleTests, TwoAssetsOfOneTreeFailTheStart) {
    game::TreeAbilities twin;
    // The world already adds a survive tree, so this second one with the same Id must be refused,
    // with the later asset named.
    twin.Id = TreeType::Survive;
    w.extraTrees.emplace_back("Tree_Twin", std::move(twin));
    try {
        M();
        ADD_FAILURE() << "accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("Tree_Twin: the field Id"), std::string::npos)
            << error.what();
    }
}

struct PinnedTreeRecordsTests : meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedTreeRecordsTests, TheTreeProgressRecordIsPinned) {
    game::TreeProgressionState state;
    // The record holds a maxed node, an opened node at level 0 and a tree with an empty list of
    // paid amounts, so these shapes are all part of what is compared. A changed value here changes
    // the compared record.
    state.Progress[TreeType::Attack] = {{1, 3}, {2, 0}};
    state.Progress[TreeType::Survive] = {{1, 1}};
    state.Spent[TreeType::Attack] = {{"TreeProgressionCoins_Res", 60}};
    state.Spent[TreeType::Survive] = {};
    ExpectPinned(state);
}

}  // namespace
