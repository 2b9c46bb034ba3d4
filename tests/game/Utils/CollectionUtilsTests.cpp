/*
 * Checks the collection helpers on small inputs: merging into a map, lazy filtering, seeded
 * shuffling and random picking with and without repeats. The lazy helpers do their work, and raise
 * their errors, when enumeration begins and not when they are called.
 */
#include "game/Utils/CollectionUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace game {

TEST(CollectionUtilsTests, AddRangeKeepsExistingEntries) {
    std::map<std::string, int> dict = {{"a", 1}};
    CollectionUtils::AddRange(dict, std::map<std::string, int>{{"a", 9}, {"b", 2}});
    // The first entry for a key wins, even within one range: "b" stays 2, and "c" takes 3 while
    // the later 4 is ignored.
    CollectionUtils::AddRange(dict, std::vector<std::pair<std::string, int>>{{"b", 8}, {"c", 3}, {"c", 4}});
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST(CollectionUtilsTests, WhereNotIsLazy) {
    std::vector<int> source = {1, 2, 3, 4};
    auto odd = CollectionUtils::WhereNot(source, [](int v) { return v % 2 == 0; });
    // Added after the filter was made, yet 5 is in the result, so the source is read during the
    // loop. The source must therefore outlive the filter.
    source.push_back(5);
    std::vector<int> result;
    for (const int v : odd) result.push_back(v);
    EXPECT_EQ(result, (std::vector<int>{1, 3, 5}));
}

TEST(CollectionUtilsTests, ShuffleIsAPermutationAndSeedable) {
    engine::Random::InitState(77);
    // Init follows InitState because it draws on the engine's seed; the same pair is repeated
    // below to get the same order again.
    CollectionUtils::Init();
    std::vector<int> a(20);
    for (int i = 0; i < 20; ++i) a[static_cast<std::size_t>(i)] = i;
    std::vector<int> b = a;
    CollectionUtils::Shuffle(a);
    engine::Random::InitState(77);
    CollectionUtils::Init();
    CollectionUtils::Shuffle(b);
    EXPECT_EQ(a, b);
    // Once sorted, the values must be 0 to 19 again, which shows that shuffling lost and doubled
    // nothing.
    std::sort(a.begin(), a.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a[static_cast<std::size_t>(i)], i);
}

TEST(CollectionUtilsTests, TakeRandomRaisesOnlyWhenEnumerated) {
    const std::vector<int> empty;
    auto none = CollectionUtils::TakeRandom(empty, 2);
    // Creating the selection from an empty source succeeds; the exception comes from begin().
    EXPECT_THROW(none.begin(), engine::ArgumentOutOfRangeException);

    const std::vector<int> three = {1, 2, 3};
    int count = 0;
    // Ten items from a source of three are allowed, because items may repeat.
    for (const int v : CollectionUtils::TakeRandom(three, 10)) {
        EXPECT_TRUE(v >= 1 && v <= 3);
        ++count;
    }
    EXPECT_EQ(count, 10);
}

TEST(CollectionUtilsTests, TakeRandomDistinctGivesDistinctItems) {
    const std::vector<int> three = {1, 2, 3};
    auto tooMany = CollectionUtils::TakeRandomDistinct(three, 4);
    // Four distinct items cannot come from three, and this too is raised only at begin().
    EXPECT_THROW(tooMany.begin(), engine::ArgumentOutOfRangeException);

    std::vector<int> all;
    for (const int v : CollectionUtils::TakeRandomDistinct(three, 3)) all.push_back(v);
    // The order of the picks is random, so they are sorted before being compared with the source.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, three);
}

}  // namespace game
