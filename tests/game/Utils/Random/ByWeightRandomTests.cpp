/*
 * Checks weighted picks by replacing the random source with a queue of chosen doubles, which makes
 * each result computable by hand. A pick scales the draw by the total weight of the candidates and
 * takes the first one whose running sum reaches that target. Drawing several distinct items
 * repeats this with earlier picks removed, and the reward draws add a fallback for when nothing is
 * left. Two tests use the engine's generators with a fixed seed instead.
 */
#include "game/Utils/Random/ByWeightRandom.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/random/Random.h"
#include "game/Data/Rewards/RewardWrapperWeightedList.h"
#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

// A generator whose NextDouble returns the queued values, then 0.
struct ByWeightRandomTestsScripted {
    std::deque<double> values;
    // Counts calls even once the queue is empty, so tests can check how much randomness a method
    // consumes.
    int draws = 0;
    double NextDouble() {
        ++draws;
        if (values.empty()) return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

struct ByWeightRandomTestsItem {
    int id;
    std::int32_t weight;
    std::int32_t Weight() const { return weight; }
    // Compares ids and ignores weights, so an exclusion set matches an item by id whatever weight
    // its entry carries.
    bool operator==(const ByWeightRandomTestsItem& other) const { return id == other.id; }
};

}  // namespace game

// Hashes the id alone, in step with operator==, as unordered_set requires. The specialisation
// cannot stand inside namespace game, and it must come before the first unordered_set<Item>.
template <>
struct std::hash<game::ByWeightRandomTestsItem> {
    std::size_t operator()(const game::ByWeightRandomTestsItem& item) const {
        return static_cast<std::size_t>(item.id);
    }
};

namespace game {

using Item = ByWeightRandomTestsItem;
using Scripted = ByWeightRandomTestsScripted;

TEST(ByWeightRandomTests, PickWalksTheRunningSums) {
    const std::vector<Item> items = {{1, 1}, {2, 2}, {3, 3}};
    // The weights total 6 and the running sums are 1, 3, 6. A draw of 0.5 gives target 3.0, which
    // the second sum reaches exactly, so the comparison is inclusive; 0.51 gives 3.06 and moves on
    // to the third item.
    Scripted random{{0.5, 0.51, 0.0, 0.999}};
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(items, random)->id, 2);
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(items, random)->id, 3);
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(items, random)->id, 1);
    int index = -1;
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(items, random, index)->id, 3);
    EXPECT_EQ(index, 2);
}

TEST(ByWeightRandomTests, PickFallsBackToTheFirstItem) {
    Scripted random;
    // A draw of 0 gives target 0, which the first running sum of 0 already reaches, so an item of
    // weight 0 can be picked.
    const std::vector<Item> zeroFirst = {{1, 0}, {2, 5}};
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(zeroFirst, random)->id, 1);

    const std::vector<Item> allZero = {{1, 0}, {2, 0}, {3, 0}};
    // The predicate marks items to leave out: excluding id 1 gives 2. When it excludes every item,
    // the pick falls back to the first one.
    EXPECT_EQ(
        ByWeightRandom::RandomElementByWeight(allZero, random, [](const Item& i) { return i.id == 1; })->id,
        2);
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(allZero, random, [](const Item&) { return true; })->id,
              1);

    const std::unordered_set<Item> excluded = {{1, 0}, {2, 0}, {3, 0}};
    int index = -1;
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(allZero, random, index, &excluded)->id, 1);
    EXPECT_EQ(index, 0);

    const std::vector<Item> empty;
    const int before = random.draws;
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(empty, random), nullptr);
    // An empty list still consumes one draw, so the generator advances by the same amount as for a
    // filled list.
    EXPECT_EQ(random.draws, before + 1);
}

TEST(ByWeightRandomTests, ExclusionSetRemovesItemsFromTheSums) {
    const std::vector<Item> items = {{1, 5}, {2, 5}, {3, 5}};
    const std::unordered_set<Item> excluded = {{1, 5}};
    // With item 1 left out the total is 10. Draw 0.0 skips it and takes item 2; 0.99 gives 9.9,
    // past the sum of 5, and takes item 3. The index returned is the position in the full list,
    // hence 2.
    Scripted random{{0.0, 0.99}};
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(items, random, &excluded)->id, 2);
    int index = -1;
    EXPECT_EQ(ByWeightRandom::RandomElementByWeight(items, random, index, &excluded)->id, 3);
    EXPECT_EQ(index, 2);
}

TEST(ByWeightRandomTests, PicksFollowTheWeights) {
    const std::vector<Item> items = {{1, 1}, {2, 3}};
    engine::RandomGenerator random(2024);
    int second = 0;
    for (int i = 0; i < 40000; ++i)
        second += ByWeightRandom::RandomElementByWeight(items, random)->id == 2 ? 1 : 0;
    // Item 2 holds 3 of 4 weight units. Over 40000 draws the standard deviation is about 0.002, so
    // the tolerance of 0.01 is wide, and the fixed seed makes the run repeatable.
    EXPECT_NEAR(second / 40000.0, 0.75, 0.01);
}

TEST(ByWeightRandomTests, TakeRandomDistinctDrawsWithoutReplacement) {
    const std::vector<Item> items = {{1, 1}, {2, 1}, {3, 1}};
    Scripted first{{0.0, 0.0}};
    EXPECT_EQ(*ByWeightRandom::TakeRandomDistinct(items, first, 2), (std::vector<Item>{{1, 1}, {2, 1}}));
    // The first target is 0.99 * 3 = 2.97, which takes item 3. The total then drops to 2, and 1.98
    // takes item 2. Results stand in the order drawn.
    Scripted last{{0.99, 0.99}};
    EXPECT_EQ(*ByWeightRandom::TakeRandomDistinct(items, last, 2), (std::vector<Item>{{3, 1}, {2, 1}}));

    Scripted untouched;
    // Asking for as many items as there are candidates returns them in list order without a draw.
    EXPECT_EQ(*ByWeightRandom::TakeRandomDistinct(items, untouched, 3), items);
    EXPECT_EQ(untouched.draws, 0);
    EXPECT_TRUE(ByWeightRandom::TakeRandomDistinct(items, untouched, 0)->empty());

    const std::unordered_set<Item> excluded = {{2, 1}};
    EXPECT_EQ(*ByWeightRandom::TakeRandomDistinct(items, untouched, 2, &excluded),
              (std::vector<Item>{{1, 1}, {3, 1}}));
}

TEST(ByWeightRandomTests, TakeRandomDistinctWithTooFewCandidatesLogsAndGivesNothing) {
    const test::LogCapture log;
    const std::vector<Item> items = {{1, 1}, {2, 1}};
    Scripted random;
    EXPECT_FALSE(ByWeightRandom::TakeRandomDistinct(items, random, 3).has_value());
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "Num of available elements is less than the requested count");

    // The weights are summed in 32 bits with an overflow check: 2147483647 + 1 throws instead of
    // wrapping to a negative total.
    const std::vector<Item> heavy = {{1, 2147483647}, {2, 1}, {3, 1}};
    EXPECT_THROW(ByWeightRandom::TakeRandomDistinct(heavy, random, 1), engine::OverflowException);
}

TEST(ByWeightRandomTests, RewardDrawsWithExcludeRepeatDrawEachOnceThenTheFirst) {
    // RandomElementsByWeight takes no generator here, so the shared engine one is seeded.
    engine::Random::InitState(5);
    RewardWrapperWeightedList list;
    list.Rewards.resize(2);
    list.Rewards[0].SetWeight(1);
    list.Rewards[1].SetWeight(1);
    list.DropsCount = 4;
    list.ExcludeRepeat = true;
    std::vector<const RewardWrapperWeighted*> drawn;
    for (const RewardWrapperWeighted* reward : ByWeightRandom::RandomElementsByWeight(list))
        drawn.push_back(reward);
    ASSERT_EQ(drawn.size(), 4u);
    // Which reward comes first depends on the seed, so the first two are compared as a set. After
    // them both rewards are excluded, and draws three and four fall back to the first.
    EXPECT_EQ((std::set<const RewardWrapperWeighted*>{drawn[0], drawn[1]}),
              (std::set<const RewardWrapperWeighted*>{&list.Rewards[0], &list.Rewards[1]}));
    EXPECT_EQ(drawn[2], &list.Rewards[0]);
    EXPECT_EQ(drawn[3], &list.Rewards[0]);
}

TEST(ByWeightRandomTests, RewardDrawsOfAnEmptyListYieldNothing) {
    RewardWrapperWeightedList list;
    list.DropsCount = 3;
    int count = 0;
    for (const auto* reward : ByWeightRandom::RandomElementsByWeight(list))
        count += reward != nullptr ? 1 : 0;
    EXPECT_EQ(count, 0);
}

}  // namespace game
