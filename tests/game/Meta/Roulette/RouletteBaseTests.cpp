/*
 * Draws, applies and collects rewards through a small concrete roulette, then checks the counters,
 * wallet balances and published messages that result. The fixture owns the config, the state, two
 * recording publishers and the random generator, and hands them by reference to a roulette that is
 * built on first use. A test therefore sets up the config and state first and calls Roulette()
 * afterwards. Drawing and applying are separate steps: a drawn result costs nothing until it is
 * applied. The wallet comes from the same economy object that supplies the rewards applier, so
 * what the roulette grants shows in its counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/Roulette/RouletteBase.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Meta/Roulette/TestPublisher.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {

namespace roulette_base_tests {

// A roulette whose super reward is a crystal reward at the cell after the pool, paid from a counter.
class CrystalRoulette final : public RouletteBase<RouletteConfig, RouletteState> {
public:
    CrystalRoulette(const RouletteConfig& config, RouletteState& state,
                    engine::IPublisher<RouletteRollEvent>& rolls,
                    engine::IPublisher<FixedRewardCollectedEvent>& fixed, RewardsApplier& rewards,
                    engine::RandomGenerator& random, const GameResourceBase& crystals)
        : RouletteBase(config, state, rolls, fixed, rewards, random), _crystals(crystals) {}

    // Grows only when a roll is paid, so a refused roll can be told from a paid one.
    std::int32_t spinsPaid = 0;
    std::int32_t budget = 100;

protected:
    // The pool fills cells 0 to size - 1, so with the fixture's two common rewards this one lands
    // on cell 2. The count of 50 matters too: the tests recognise a super reward by it, and the
    // common rewards count 1 and 2.
    void GetSuperReward(RouletteRollResult& result) override {
        result.Add(ResourceRewardData(_crystals, 50),
                   static_cast<std::int32_t>(Config.CommonRewardsPool.size()));
    }
    // Payment is all or nothing: a count above the budget is refused before either counter moves.
    // Paying 3 from 100 leaves 97.
    bool TryPayForRoll(std::int32_t count) override {
        if (count > budget) return false;
        budget -= count;
        spinsPaid += count;
        return true;
    }

private:
    const GameResourceBase& _crystals;
};

class RouletteBaseTests : public ::testing::Test {
protected:
    // The two resource records are added by the member initialisers, so they already exist when
    // this body builds the economy.
    RouletteBaseTests() {
        wallet = &economy.Build();
        config.Guarantee = 10;
        config.CommonRewardsPool = {ResourceRewardData(*coins, 1), ResourceRewardData(*coins, 2)};
        // Equal weights make both common rewards equally likely, and their counts of 1 and 2 keep
        // them apart from the super reward's 50.
        config.CommonRewardsPool[0].weight = 1;
        config.CommonRewardsPool[1].weight = 1;
        for (const std::int32_t points : {10, 20, 30})
            config.FixedRewards.push_back({RewardWrapper(*coins, 100), points});
    }

    // Built on the first call and kept, so that spinsPaid and budget last through a test. After a
    // config change, reset the pointer to get a roulette constructed from the new values.
    CrystalRoulette& Roulette() {
        if (!roulette)
            roulette = std::make_unique<CrystalRoulette>(
                config, state, rolls, fixed, economy.Scope().Resolve<RewardsApplier>(), random, *crystals);
        return *roulette;
    }
    static std::int32_t SupersIn(const RouletteRollResult& result) {
        std::int32_t supers = 0;
        for (const auto& reward : result.Rewards)
            if (reward->ResourceReward->resCount == 50) ++supers;
        return supers;
    }

    rewards_test_support::RewardsWallet economy;
    // Declared after economy because the initialiser uses it; moving it above would read an object
    // not yet constructed.
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    GameResourcesModule* wallet = nullptr;
    RouletteConfig config;
    RouletteState state;
    roulette_test::TestPublisher<RouletteRollEvent> rolls;
    roulette_test::TestPublisher<FixedRewardCollectedEvent> fixed;
    // A fixed seed repeats the same draws on each run.
    engine::RandomGenerator random{11};
    std::unique_ptr<CrystalRoulette> roulette;
};

TEST_F(RouletteBaseTests, ThePityCounterForcesTheSuperRewardOnTheGuaranteedSpin) {
    state.PityCounter = 8;
    const RouletteRollResult result = Roulette().GetRollResult(10);
    ASSERT_EQ(result.Rewards.size(), 10u);
    const bool firstIsSuper = result.Rewards[0]->ResourceReward->resCount == 50;
    EXPECT_EQ(result.Rewards[firstIsSuper ? 0 : 1]->ResourceReward->resCount, 50)
        << "by chance on the first spin or by force on the second (pity 9)";
    EXPECT_EQ(state.PityCounter, 8) << "drawing leaves the saved counters";
    // The super reward sets the count back to 0 and each later common spin adds one: nine spins
    // follow a super on the first spin, eight follow one on the second.
    EXPECT_EQ(result.FinalPityCount, firstIsSuper ? 9 : 8);
}

TEST_F(RouletteBaseTests, AGuaranteeOfOneGivesTheSuperRewardOnEverySpinAndAnEmptyPoolToo) {
    config.Guarantee = 1;
    EXPECT_EQ(SupersIn(Roulette().GetRollResult(5)), 5);
    config.Guarantee = 100;
    config.CommonRewardsPool.clear();
    // Drops the roulette built with the old config, so the next call constructs one over the
    // emptied pool.
    roulette.reset();
    EXPECT_EQ(SupersIn(Roulette().GetRollResult(4)), 4) << "an empty pool falls back on the super reward";
}

TEST_F(RouletteBaseTests, ApplyingPaysGrantsRecordsAndAnnounces) {
    const RouletteRollResult result = Roulette().GetRollResult(3);
    bool paid = false;
    const auto applied = Roulette().ApplyRollResult(result, &paid);
    EXPECT_TRUE(paid);
    EXPECT_EQ(applied.size(), 3u);
    EXPECT_EQ(Roulette().spinsPaid, 3);
    EXPECT_EQ(state.TotalRolls, 3);
    EXPECT_EQ(state.PityCounter, result.FinalPityCount);
    ASSERT_EQ(rolls.Messages.size(), 1u);
    EXPECT_EQ(rolls.Messages[0].Count, 3);
    EXPECT_EQ(rolls.Messages[0].Source, "Roulette");
    // Which rewards were drawn is left to the generator, so only the sum of both balances is
    // checked.
    EXPECT_GT(wallet->Count(*coins) + wallet->Count(*crystals), 0);

    // One is less than the two spins drawn below, so the payment is refused.
    Roulette().budget = 1;
    EXPECT_TRUE(Roulette().ApplyRollResult(Roulette().GetRollResult(2), &paid).empty());
    EXPECT_FALSE(paid);
    EXPECT_EQ(state.TotalRolls, 3) << "an unpaid roll changes nothing";
    EXPECT_EQ(rolls.Messages.size(), 1u);
}

TEST_F(RouletteBaseTests, FixedRewardsUnlockAtTheirThresholdsAndAreCollectedOnce) {
    std::vector<AppliedRewardData> claimed;
    state.TotalRolls = 30;
    state.CollectedFixedRewards = {};
    EXPECT_TRUE(Roulette().TryCollectFixedReward(2, claimed));
    // The list started empty and grew to reach index 2. The skipped entries stay false, so rewards
    // can be collected out of order.
    EXPECT_EQ(state.CollectedFixedRewards, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Roulette().TryCollectFixedReward(2, claimed)) << "a collected reward is refused";
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(wallet->Count(*coins), 100);
    ASSERT_EQ(fixed.Messages.size(), 1u);
    EXPECT_EQ(fixed.Messages[0].Source, "Roulette");
    EXPECT_TRUE(Roulette().HasUnclaimedFixedRewards());
    // Rewards 0 and 1 were passed over, and the search starts from the front.
    EXPECT_EQ(Roulette().GetFirstUnclaimedOrLockedRewardIndex(), 0);

    state.TotalRolls = 15;
    state.CollectedFixedRewards = {true};
    EXPECT_FALSE(Roulette().TryCollectFixedReward(1, claimed)) << "locked below 20 spins";
    EXPECT_FALSE(Roulette().TryCollectFixedReward(7, claimed)) << "no such reward";
    // Reward 1 needs 20 spins and only 15 were made: a locked reward still counts as the first one
    // not collected.
    EXPECT_EQ(Roulette().GetFirstUnclaimedOrLockedRewardIndex(), 1);
    state.TotalRolls = 30;
    state.CollectedFixedRewards = {true, true, true};
    EXPECT_EQ(Roulette().GetFirstUnclaimedOrLockedRewardIndex(), 2) << "all collected: the last";
    EXPECT_FALSE(Roulette().HasUnclaimedFixedRewards());
}

TEST_F(RouletteBaseTests, TillGuaranteeIsAtLeastOne) {
    state.PityCounter = 4;
    // The guarantee of 10 less a count of 4 leaves 6; a count of 12 would leave -2, which is
    // raised to 1.
    EXPECT_EQ(Roulette().TillGuarantee(), 6);
    state.PityCounter = 12;
    EXPECT_EQ(Roulette().TillGuarantee(), 1);
}

TEST(RouletteRollRewardTests, TheTextOfARewardWithoutAResourceIsAnError) {
    EXPECT_THROW(RouletteRollReward().ToString(), engine::InvalidOperationException);
}

}  // namespace roulette_base_tests

}  // namespace game
