/*
 * Checks how skin summon rolls choose their offers, count towards the epic and legendary
 * guarantees and are refused at the daily cap or for want of roll resource. The fixture owns the
 * config, the counters, the scripted draws and the save count, and Roulette() builds a roulette
 * over these same objects, so a test can change them between rolls. A roll takes its draws from
 * the script and leaves its results in the counters, the wallet and the list that Offers() turns
 * into short names.
 */
#include "game/Progress/Pets/PetSkinsSummonRoulette.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/GameResources/Grade.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

// A roulette over one common coin reward (weight 8), one epic skin (weight 2) and one legendary skin
// (weight 1 in its own pool) with the wallet of the equipment's test world; the draws are scripted: each
// roll takes the generator's values in order, 0.0 when the script runs out (the first entry of a pool).
struct PetSkinsSummonRouletteTests : testing::Test {
    PetSkinsSummonRouletteTests() {
        roll = &world.Records().Add(economy_test::NamedResource("Roll"), "Roll");
        coins = &world.Records().Add(economy_test::NamedResource("Gold"), "Gold");
        skinResource = &world.Records().Add(PetSkinResource{}, "PetSkinResource");
        world.Build();
        epic.PetId = legendary.PetId = "Bear";
        epic.Rarity = PetSkinRarity::Epic;
        legendary.Rarity = PetSkinRarity::Legendary;
        skins.Skins["Epic"] = PetSkinWrapper{{}, {}, 0, 0, &epic};
        skins.Skins["Legendary"] = PetSkinWrapper{{}, {}, 0, 0, &legendary};
        config.RollResource = roll;
        RewardWrapperWeighted common(*coins, 10);
        common.SetWeight(8);
        config.CommonRewards = {common};
        // A guarantee is due in the roll that starts with its counter one below the threshold: 9
        // for the epic one, 39 for the legendary one.
        config.GuaranteeEpic = 10;
        config.GuaranteeLegendary = 40;
        world.Wallet().Add(*roll, 1000, Grade::Common, "test");
    }
    static RewardWrapperWeighted SkinReward(const PetSkinResource& resource, std::string id, int weight) {
        RewardWrapperWeighted reward(resource, std::move(id), 1);
        reward.SetWeight(weight);
        return reward;
    }
    // Hands over the legendary skins first and the epic ones second; swapped lists would still
    // compile, as both have the same type. The callbacks capture the fixture, so the roulette must
    // not outlive it.
    std::unique_ptr<PetSkinsSummonRoulette> Roulette() {
        return std::make_unique<PetSkinsSummonRoulette>(
            config, std::vector<RewardWrapperWeighted>{SkinReward(*skinResource, "Legendary", 1)},
            std::vector<RewardWrapperWeighted>{SkinReward(*skinResource, "Epic", 2)}, world.Wallet(), &skins,
            state, [this] { ++saves; },
            [this] {
                if (draws.empty()) return 0.0;
                const double next = draws.front();
                draws.pop_front();
                return next;
            });
    }
    // Names skins by their id and everything else as coins, so a whole roll compares as one
    // ordered list.
    static std::vector<std::string> Offers(const SkinSummonRollResult& result) {
        std::vector<std::string> ids;
        for (const auto& offer : result.Rewards)
            ids.push_back(offer->Reward.Type == RewardContentsType::PetSkin ? offer->Reward.Id : "coins");
        return ids;
    }

    equipment_test::EquipmentWorld world;
    const GameResourceBase* roll = nullptr;
    const GameResourceBase* coins = nullptr;
    const PetSkinResource* skinResource = nullptr;
    PetSkinConfig epic, legendary;
    PetSkinsModule skins;
    PetSkinsSummonGachaConfig config;
    PetSkinsSummonRouletteState state;
    std::deque<double> draws;
    int saves = 0;
};

TEST_F(PetSkinsSummonRouletteTests, TheEpicGuaranteeCountsDownRollsAndServesTheTenthRollsFirstOffer) {
    auto roulette = Roulette();
    for (int rollNumber = 1; rollNumber <= 10; ++rollNumber) {
        SCOPED_TRACE(rollNumber);
        // The count includes the roll about to be made: 10 before the first roll, 1 before the
        // tenth.
        EXPECT_EQ(roulette->TillEpicGuarantee(), static_cast<std::uint32_t>(11 - rollNumber));
        std::optional<SkinSummonRollResult> result;
        bool epicGuaranteed = false, legendaryGuaranteed = false;
        ASSERT_TRUE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
        ASSERT_TRUE(result);
        ASSERT_EQ(result->Rewards.size(), 5u);
        EXPECT_EQ(epicGuaranteed, rollNumber == 10);
        EXPECT_FALSE(legendaryGuaranteed);
        // Nothing is scripted, so each ordinary draw is 0.0 and lands on the coins; the epic skin
        // in the tenth roll can come from its guarantee alone.
        const std::vector<std::string> expected =
            rollNumber == 10 ? std::vector<std::string>{"Epic", "coins", "coins", "coins", "coins"}
                             : std::vector<std::string>(5, "coins");
        EXPECT_EQ(Offers(*result), expected);
    }
    EXPECT_EQ(state.EpicPityCounter, 0u) << "the guaranteed skin reset the counter";
    // Ten rolls made 50 offers, more than the 40 of the legendary guarantee, so counting offers
    // would have served a legendary skin on the way.
    EXPECT_EQ(state.LegendaryPityCounter, 10u) << "counters count rolls, not offers";
    EXPECT_EQ(state.RollCount, 10u);
    EXPECT_EQ(state.TotalRollCount, 10u);
    EXPECT_EQ(saves, 10);
    EXPECT_EQ(world.Wallet().Count(*roll), 990);
}

TEST_F(PetSkinsSummonRouletteTests, AnEpicSkinOfferedByChanceResetsTheCounterInItsRoll) {
    state.EpicPityCounter = 5;
    auto roulette = Roulette();
    draws = {0.0, 0.95};  // the second offer: past the coins' 8 of 10 in the ordinary pool
    std::optional<SkinSummonRollResult> result;
    bool epicGuaranteed = false, legendaryGuaranteed = false;
    ASSERT_TRUE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
    EXPECT_EQ(Offers(*result), (std::vector<std::string>{"coins", "Epic", "coins", "coins", "coins"}));
    // With coins alone the counter would have gone from 5 to 6.
    EXPECT_EQ(state.EpicPityCounter, 0u);
    const auto* skinOffer = dynamic_cast<const PetSkinRouletteRollReward*>(result->Rewards[1].get());
    ASSERT_NE(skinOffer, nullptr);
    EXPECT_EQ(skinOffer->Skin, &epic);
}

TEST_F(PetSkinsSummonRouletteTests, BothGuaranteesDueServeTheEpicThenTheLegendary) {
    // 10 - 9 and 40 - 39 both leave one roll, so the two guarantees fall due together, and the
    // epic one takes the first offer.
    state.EpicPityCounter = 9;
    state.LegendaryPityCounter = 39;
    auto roulette = Roulette();
    std::optional<SkinSummonRollResult> result;
    bool epicGuaranteed = false, legendaryGuaranteed = false;
    ASSERT_TRUE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
    EXPECT_TRUE(epicGuaranteed);
    EXPECT_TRUE(legendaryGuaranteed);
    EXPECT_EQ(Offers(*result), (std::vector<std::string>{"Epic", "Legendary", "coins", "coins", "coins"}));
    EXPECT_EQ(state.EpicPityCounter, 0u);
    EXPECT_EQ(state.LegendaryPityCounter, 0u);

    // One offer a roll: only the epic guarantee is served; the legendary one waits at 1 for the next roll.
    config.RewardsPerRoll = 1;
    state.EpicPityCounter = 9;
    state.LegendaryPityCounter = 39;
    ASSERT_TRUE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
    EXPECT_EQ(Offers(*result), (std::vector<std::string>{"Epic"}));
    // The unserved counter still advances, from 39 to 40. The plain difference to the threshold is
    // now 0, yet the reading stays at 1, since the next roll is the earliest that can serve it.
    EXPECT_EQ(state.LegendaryPityCounter, 40u);
    EXPECT_EQ(roulette->TillLegendaryGuarantee(), 1u);
    // A counter past its threshold (an older record, a lowered threshold) still reads 1, not a wrapped count.
    state.LegendaryPityCounter = 55;
    EXPECT_EQ(roulette->TillLegendaryGuarantee(), 1u);
    ASSERT_TRUE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
    EXPECT_EQ(Offers(*result), (std::vector<std::string>{"Legendary"}));
}

TEST_F(PetSkinsSummonRouletteTests, LegendarySkinsJoinTheOrdinaryPoolAfterTheEventsFirstRolls) {
    config.RollsBeforeLegendary = 3;
    config.RewardsPerRoll = 1;
    auto roulette = Roulette();
    // 0.78 of the pool lands on the coins without the legendary skin (7.8 of 8 + 2) and on the legendary
    // skin once it is there (8.58 of 8 + 1 + 2).
    std::vector<std::string> offered;
    for (int rollNumber = 1; rollNumber <= 4; ++rollNumber) {
        // Refilled for each roll, because a roll of one offer uses up the one value and the next
        // roll would otherwise draw 0.0, the coins.
        draws = {0.78};
        std::optional<SkinSummonRollResult> result;
        bool epicGuaranteed = false, legendaryGuaranteed = false;
        ASSERT_TRUE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
        offered.push_back(Offers(*result)[0]);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"coins", "coins", "coins", "Legendary"}));
}

TEST_F(PetSkinsSummonRouletteTests, TheDailyCapAndTheWalletGateTheRolls) {
    // A multiple roll needs room for three: 37 + 3 just reaches a cap of 40, 38 + 3 passes it, and
    // a wallet of 2 is one short. A cap of 0 sets no limit, as the case with 500 rolls shows.
    const struct {
        std::uint32_t cap, rollCount;
        std::int64_t wallet;
        bool once, multiple;
    } cases[] = {
        {40, 38, 1000, true, false}, {40, 37, 1000, true, true}, {40, 40, 1000, false, false},
        {0, 500, 1000, true, true},  {0, 0, 2, true, false},     {0, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cap) + " " + std::to_string(c.rollCount) + " " +
                     std::to_string(c.wallet));
        config.MaxRollCountPerDay = c.cap;
        state.RollCount = c.rollCount;
        // Empties the wallet first, so the case's amount is the whole balance and not added to
        // what the case before left.
        world.Wallet().TrySpend("Roll", world.Wallet().Count(*roll), "test", true);
        if (c.wallet > 0) world.Wallet().Add(*roll, c.wallet, Grade::Common, "test");
        auto roulette = Roulette();
        EXPECT_EQ(roulette->CanRollOnce(), c.once);
        EXPECT_EQ(roulette->CanRollMultiple(), c.multiple);
    }
    // Without roll resource nothing is spent, counted or saved.
    state = {};
    // The last case left the cap at 0 and the wallet empty, so the wallet alone refuses this roll;
    // a different last case would change what is tested here.
    auto roulette = Roulette();
    std::optional<SkinSummonRollResult> result;
    // The flags start as true to show that a refused roll clears them.
    bool epicGuaranteed = true, legendaryGuaranteed = true;
    EXPECT_FALSE(roulette->Roll(result, epicGuaranteed, legendaryGuaranteed));
    EXPECT_FALSE(result);
    EXPECT_FALSE(epicGuaranteed || legendaryGuaranteed);
    EXPECT_EQ(state.RollCount, 0u);
    EXPECT_EQ(state.EpicPityCounter, 0u);
    EXPECT_EQ(saves, 0);
}

TEST_F(PetSkinsSummonRouletteTests, ATotalBelowTodaysRollsIsRaisedToThem) {
    state.RollCount = 7;
    state.TotalRollCount = 2;
    // No roll is made: building the roulette is enough to lift the total from 2 to 7.
    auto roulette = Roulette();
    EXPECT_EQ(state.TotalRollCount, 7u);
}

}  // namespace
}  // namespace game
