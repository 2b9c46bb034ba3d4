/*
 * Checks how a rarity is chosen and what it then gives. RarityWeights draws by weight, and its
 * pity periods can replace the draw with a guaranteed rarity, by a loot count or by a progress
 * value. RarityPool then draws one effect within a rarity, and RarityData collects the effects of
 * the steps up to a rarity. The draws use the shared engine random state, so the tests that draw
 * seed it first to repeat the same sequence on each run.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Idle/Rarity/RarityData.h"
#include "game/Data/Idle/Rarity/RarityPool.h"
#include "game/Data/Idle/Rarity/RarityWeights.h"

namespace game {
namespace {

// Builds weights from a short list in rarity order, Common first. Rarities past the end of the
// list get weight 0, so Weights({1}) can draw nothing but Common.
RarityWeights Weights(std::vector<float> weights, std::map<RarityType, std::int32_t> pity = {}) {
    RarityWeights result;
    RarityWeightData* fields[] = {&result.Common, &result.Uncommon,  &result.Rare,
                                  &result.Epic,   &result.Legendary, &result.Ultimate};
    for (std::size_t i = 0; i < 6; ++i) fields[i]->Weight = i < weights.size() ? weights[i] : 0;
    // The rarity's number serves as the index into `fields`, so the pointers above must stay in
    // the order of the enumeration.
    for (const auto& [rarity, period] : pity) fields[static_cast<int>(rarity)]->Pity = period;
    return result;
}

}  // namespace

TEST(RarityWeightsTests, TheWeightedDrawTakesTheFirstRarityWhoseRunningSumReachesTheDraw) {
    engine::Random::InitState(5);
    // All weights 0: the draw is 0, which the first candidate's sum already reaches.
    EXPECT_EQ(Weights({}).WeightedDraw(), RarityType::Common);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Weights({0, 0, 0, 4}).WeightedDraw(), RarityType::Epic);
        // A rarity of weight 0 after a positive one is never drawn.
        EXPECT_NE(Weights({1, 0, 1}).WeightedDraw(), RarityType::Uncommon);
    }
    std::map<RarityType, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[Weights({1, 3}).WeightedDraw()];
    // The weights 1 and 3 sum to 4, and Uncommon owns 3 of those 4 parts, hence 0.75. The
    // tolerance of 0.03 is more than four standard deviations for 4000 draws.
    EXPECT_NEAR(counts[RarityType::Uncommon] / 4000.0, 0.75, 0.03);
    EXPECT_FLOAT_EQ(Weights({1, 3, 0.5f}).TotalWeight(), 4.5f);
}

TEST(RarityWeightsTests,
     LootPityGivesTheHighestRarityWhosePeriodDividesTheCountAndIgnoresZeroOrNegativePeriods) {
    engine::Random::InitState(9);
    // Only Common has a weight, so a result other than Common must come from a pity period. The
    // zero and negative periods belong to high rarities, where they would win if they counted.
    const RarityWeights weights = Weights({1}, {{RarityType::Rare, 5},
                                                {RarityType::Legendary, 20},
                                                {RarityType::Epic, 0},
                                                {RarityType::Ultimate, -4}});
    struct Case {
        std::int32_t count;
        RarityType expected;
    };
    // 20 and 40 divide by both 5 and 20, and the higher rarity wins. 8 divides by -4 and still
    // gives Common, which shows that the negative period is skipped.
    for (const Case& c : std::vector<Case>{{5, RarityType::Rare},
                                           {10, RarityType::Rare},
                                           {20, RarityType::Legendary},
                                           {40, RarityType::Legendary},
                                           {7, RarityType::Common},
                                           {8, RarityType::Common}}) {
        EXPECT_EQ(weights.GetRandomRarity(c.count), c.expected) << c.count;
    }
}

TEST(RarityWeightsTests, RollPityRaisesALowerDrawOnlyWhenTheProgressEqualsThePeriod) {
    engine::Random::InitState(2);
    const RarityWeights commonOnly = Weights({1}, {{RarityType::Epic, 10}});
    // This overload takes the guaranteed rarity and the progress towards it, not a loot count. One
    // short of the period of 10, the plain draw stands.
    EXPECT_EQ(commonOnly.GetRandomRarity(RarityType::Epic, 9), RarityType::Common);
    EXPECT_EQ(commonOnly.GetRandomRarity(RarityType::Epic, 10), RarityType::Epic);
    EXPECT_EQ(commonOnly.GetRandomRarity(RarityType::Epic, 11), RarityType::Common) << "equality only";
    // A draw at or above the guarantee stands as drawn.
    EXPECT_EQ(Weights({0, 0, 0, 0, 1}, {{RarityType::Epic, 10}}).GetRandomRarity(RarityType::Epic, 10),
              RarityType::Legendary);
    // The progress of 0 equals the unset period here, so equality alone is not enough to force the
    // rarity.
    EXPECT_EQ(Weights({1}).GetRandomRarity(RarityType::Epic, 0), RarityType::Common)
        << "a period of 0 never forces";
    // The result is the period less the progress: 10 - 4 = 6, and 10 - 12 = -2 once the progress
    // has passed the period.
    EXPECT_EQ(commonOnly.GetRollsTillGuarantee(RarityType::Epic, 4), 6);
    EXPECT_EQ(commonOnly.GetRollsTillGuarantee(RarityType::Epic, 12), -2) << "not clamped";
}

TEST(RarityWeightsTests, AValueOutsideTheSixRaritiesIsRefused) {
    // The six rarities are numbered 0 to 5, so 6 is the first value past them.
    const auto outside = static_cast<RarityType>(6);
    EXPECT_THROW(Weights({1}).GetRarityWeightData(outside), engine::NotImplementedException);
    RarityPool pool;
    EXPECT_THROW(pool[outside], engine::NotImplementedException);
    try {
        RarityData().GetEffectForRarity(outside);
        FAIL() << "no such rarity";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("rarity"), std::string::npos) << e.what();
    }
}

TEST(RarityWeightsTests, APoolDrawsByWeightWithinItsListAndAnEmptyListGivesNothing) {
    engine::Random::InitState(11);
    RarityPool pool;
    // The weights sum to 4, so "Heavy" is expected in 3 of 4 draws. "Never" comes last with weight
    // 0: the running sum has already reached the total before it.
    pool.Rare = {{"Heavy", 3, {}}, {"Light", 1, {}}, {"Never", 0, {}}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[pool.GetRandomRarityEffect(RarityType::Rare)->Id];
    EXPECT_NEAR(counts["Heavy"] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(counts["Never"], 0);
    EXPECT_EQ(pool.GetRandomRarityEffect(RarityType::Epic), nullptr);
    // Find returns a pointer into the pool's own list, so changing that list can leave the pointer
    // dangling.
    EXPECT_EQ(pool.Find(RarityType::Rare, "Light"), &pool.Rare[1]);
    EXPECT_EQ(pool.Find(RarityType::Rare, "Gone"), nullptr);
}

TEST(RarityWeightsTests, APartsRarityAppliesEveryStepFromUncommonUpToItsGradeInOrder) {
    const std::vector<EffectToApply> uncommon = {{nullptr, 1}};
    const std::vector<EffectToApply> rare = {{nullptr, 2}, {nullptr, 3}};
    const std::vector<EffectToApply> epic = {{nullptr, 4}};
    // The five pointers stand for Uncommon to Ultimate in that order, and null marks a step
    // without effects. The lists are referred to and not copied, so they must outlive `data`. The
    // stack numbers 1 to 4 serve as labels that reveal the order.
    const RarityData data(&uncommon, &rare, &epic, nullptr, nullptr);
    const auto stacks = [](const std::vector<EffectToApply>& effects) {
        std::vector<std::int32_t> result;
        for (const EffectToApply& effect : effects) result.push_back(effect.Stacks);
        return result;
    };
    // Common lies below the first step, so both calls give an empty list and not an error.
    EXPECT_TRUE(data.GetAllUnlockedRarityEffects(RarityType::Common).empty());
    EXPECT_TRUE(data.GetEffectForRarity(RarityType::Common).empty());
    EXPECT_EQ(stacks(data.GetAllUnlockedRarityEffects(RarityType::Epic)),
              (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(stacks(data.GetAllUnlockedRarityEffects(RarityType::Ultimate)),
              (std::vector<std::int32_t>{1, 2, 3, 4}))
        << "a step without an entry adds nothing";
    EXPECT_EQ(&data.GetEffectForRarity(RarityType::Rare), &rare) << "the pool's own list, not a copy";
}

TEST(RarityWeightsTests, AnEffectMadeFromABoosterInfoTruncatesItsStacksTowardZero) {
    EXPECT_EQ(EffectToApply::From(BoosterEffectInfo(nullptr, 2.9f)).Stacks, 2);
    // Truncation gives -1 where rounding down would give -2.
    EXPECT_EQ(EffectToApply::From(BoosterEffectInfo(nullptr, -1.5f)).Stacks, -1);
    EXPECT_EQ(
        EffectToApply(DefinitionReference<BoosterEffectData>(std::string("Booster_Haste")), 3).ToString(),
        "Booster_Haste : 3 stacks");
}

}  // namespace game
