/*
 * Checks how pooled arrays rent a buffer, fill it, walk it and give it back. Buffers are pooled
 * per element type and keep their old contents, so a later rental of the same type can see what an
 * earlier one wrote. Some tests use this on purpose: they fill 16 slots, dispose the array and
 * rent again, which plants known values beyond the new count. Those tests depend on that order of
 * dispose and rent, and on an element type that the other tests here do not use.
 */
#include "game/Utils/PooledArray.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "game/Utils/Generator.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/DeathTestStyle.h"

namespace game {

// Element types of their own, so that every test starts from an untouched pool.
struct PooledArrayTestsLeftover {
    int value = 0;
    bool operator==(const PooledArrayTestsLeftover&) const = default;
};
struct PooledArrayTestsShuffled {
    int value = 0;
    bool operator<(const PooledArrayTestsShuffled& other) const { return value < other.value; }
};

// Yields 0 to n - 1 one at a time and offers no size up front, so CreateFrom has to rely on its
// hint.
Generator<int> PooledArrayTestsCount(int n) {
    for (int i = 0; i < n; ++i) co_yield i;
}

// Yields one item before it throws, so the failure arrives when CreateFrom has already started to
// fill.
Generator<int> PooledArrayTestsFailing() {
    co_yield 1;
    throw engine::InvalidOperationException("sequence failed");
}

TEST(PooledArrayTests, EmptySourcesGiveEmptyArrays) {
    const auto empty = PooledArray<int>::CreateEmpty(0);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(PooledArray<int>::Sum(empty, [](int v) { return v; }), 0.0f);
    empty.Sort();
    empty.Shuffle();
    empty.Dispose();
    const auto fromEmpty = ToPooledArray(std::vector<int>{});
    EXPECT_EQ(fromEmpty.Count(), 0);
    fromEmpty.Dispose();
    EXPECT_THROW(PooledArray<int>::CreateEmpty(-1), engine::ArgumentOutOfRangeException);
    // A default-constructed array holds no buffer to give back, unlike CreateEmpty(0), whose
    // Dispose succeeds.
    EXPECT_THROW(PooledArray<int>().Dispose(), engine::ArgumentNullException);
}

TEST(PooledArrayTests, BuffersComeBackUnclearedToTheNextRenter) {
    using Item = PooledArrayTestsLeftover;
    const auto first = PooledArray<Item>::CreateFrom(std::vector<Item>{{1}, {2}, {3}});
    EXPECT_EQ(first.Capacity(), 16);
    first.Dispose();
    // Three slots fall in the same 16-slot class as the buffer just returned, so this rental gets
    // that buffer with 1, 2, 3 still in it. Callers of CreateEmpty must write a slot before they
    // trust it.
    const auto second = PooledArray<Item>::CreateEmpty(3);
    EXPECT_EQ(second[0].value, 1);
    EXPECT_EQ(second[1].value, 2);
    EXPECT_EQ(second[2].value, 3);
    second.Dispose();
}

TEST(PooledArrayTests, IndexerReachesSpareSlotsButNotPastTheBuffer) {
    const auto array = PooledArray<int>::CreateEmpty(3);
    // The index is checked against the 16-slot buffer, not the count of 3: 5 is accepted and 16 is
    // the first index refused.
    array[5] = 42;
    EXPECT_EQ(array[5], 42);
    EXPECT_THROW(array[16], engine::ArgumentOutOfRangeException);
    EXPECT_THROW(array[-1], engine::ArgumentOutOfRangeException);
    EXPECT_EQ(PooledArray<int>::Sum(PooledArray<int>(ArrayPool<int>::Array{}, 0), [](int v) { return v; }),
              0.0f);
    array.Dispose();
}

TEST(PooledArrayTests, SizeClassesArePowersOfTwoFromSixteen) {
    for (const auto& [asked, length] :
         std::vector<std::pair<int, int>>{{1, 16}, {16, 16}, {17, 32}, {100, 128}, {1025, 2048}}) {
        const auto array = PooledArray<double>::CreateEmpty(asked);
        EXPECT_EQ(array.Capacity(), length) << asked;
        array.Dispose();
    }
    // Above 1 << 20 the length is no longer rounded up: 1048577 slots are asked for and given, not
    // 2097152.
    const auto huge = PooledArray<char>::CreateEmpty((1 << 20) + 1);
    EXPECT_EQ(huge.Capacity(), (1 << 20) + 1);
    huge.Dispose();
}

TEST(PooledArrayTests, ShuffleKeepsTheItemsAndLeavesSpareSlots) {
    using Item = PooledArrayTestsShuffled;
    auto array = PooledArray<Item>::CreateEmpty(16);
    // Leaves 100 to 115 in the buffer. The next rental overwrites slots 0 to 2, so 103 to 115 stay
    // behind as markers; a shuffle over the whole capacity would mix them into the three items.
    for (int i = 0; i < 16; ++i) array[i].value = 100 + i;
    array.Dispose();
    const auto three = PooledArray<Item>::CreateFrom(std::vector<Item>{{1}, {2}, {3}});
    three.Shuffle();
    std::set<int> values;
    for (const Item& item : three) values.insert(item.value);
    EXPECT_EQ(values, (std::set<int>{1, 2, 3}));
    for (int i = 3; i < 16; ++i) EXPECT_EQ(three[i].value, 100 + i);

    // Rented while the other array is still held, so it gets a buffer of its own.
    const auto one = PooledArray<Item>::CreateFrom(std::vector<Item>{{7}});
    one.Shuffle();
    EXPECT_EQ(one[0].value, 7);
    one.Sort();
    three.Sort();
    EXPECT_EQ(three[0].value, 1);
    EXPECT_EQ(three[2].value, 3);
    three.Sort([](const Item& a, const Item& b) { return a.value > b.value; });
    EXPECT_EQ(three[0].value, 3);
    one.Dispose();
    three.Dispose();
}

TEST(PooledArrayTests, HintsAreCapacitiesThatAreReliedOn) {
    // A hint of 16 rents 16 slots and the buffer does not grow, so the seventeenth item throws.
    EXPECT_THROW(PooledArray<int>::CreateFrom(PooledArrayTestsCount(17), 16),
                 engine::ArgumentOutOfRangeException);
    // The limit is the rented capacity, not the hint itself: 4 is rounded up to 16 slots, and the
    // fifth item fits.
    const auto five = PooledArray<int>::CreateFrom(PooledArrayTestsCount(5), 4);
    EXPECT_EQ(five.Count(), 5);
    EXPECT_EQ(five.Capacity(), 16);
    five.Dispose();
    const auto three = ToPooledArray(PooledArrayTestsCount(3), 16);
    EXPECT_EQ(three.Count(), 3);
    three.Dispose();
    // A hint of 0 sets no limit, so 100 items arrive where a hint of 16 would have thrown.
    const auto many = PooledArray<int>::CreateFrom(PooledArrayTestsCount(100), 0);
    EXPECT_EQ(many.Count(), 100);
    EXPECT_EQ(many[99], 99);
    many.Dispose();
    const std::list<int> listed = {4, 5, 6};
    const auto fromList = PooledArray<int>::CreateFrom(listed, 0);
    EXPECT_EQ(fromList.Count(), 3);
    fromList.Dispose();
    EXPECT_THROW(PooledArray<int>::CreateFrom(PooledArrayTestsFailing(), 0),
                 engine::InvalidOperationException);
}

TEST(PooledArrayTests, EnumerationReadsSlotsWhenItReachesThem) {
    const auto array = PooledArray<int>::CreateFrom(std::vector<int>{1, 2, 3});
    std::vector<int> seen;
    for (const int& value : array) {
        // Writes slot 2 while the loop stands on slot 0. The loop later sees 30, which shows that
        // it reads the buffer itself and not a snapshot. The const array still allows the write,
        // since const covers the handle and not the items.
        if (seen.empty()) array[2] = 30;
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 30}));

    auto walker = array.GetEnumerator();
    int count = 0;
    while (walker.MoveNext()) count += walker.Current() > 0 ? 1 : 0;
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(walker.MoveNext());
    EXPECT_THROW(walker.Reset(), engine::NotSupportedException);
    walker.Dispose();
    array.Dispose();
}

TEST(PooledArrayTests, SumIgnoresSpareSlots) {
    auto array = PooledArray<float>::CreateEmpty(16);
    // If Sum ran over the capacity, the 14 spare slots would add 1400 to the expected 3.5.
    for (int i = 0; i < 16; ++i) array[i] = 100.0f;
    array.Dispose();
    const auto two = PooledArray<float>::CreateFrom(std::vector<float>{1.5f, 2.0f});
    EXPECT_EQ(PooledArray<float>::Sum(two, [](float v) { return v; }), 3.5f);
    two.Dispose();
}

TEST(PooledArrayTests, SecondDisposeNeverHandsOneBufferToTwoUsers) {
    const test::LogCapture log;
    // Goes on after each assert, as a build without asserts does.
    const engine::ScopedAssertHandler goOn([](const engine::AssertFailure&) {});
    const auto array = PooledArray<long>::CreateEmpty(4);
    // A copy shares the buffer, so the two handles can both try to return it.
    const auto copy = array;
    array.Dispose();
    copy.Dispose();
    array.Dispose();
    // Had the repeated returns put the buffer in the pool more than once, these two rentals would
    // receive the same one.
    const auto a = PooledArray<long>::CreateEmpty(4);
    const auto b = PooledArray<long>::CreateEmpty(4);
    EXPECT_NE(&a[0], &b[0]);
    // A stale copy disposed while its buffer is rented again leaves the new renter alone.
    copy.Dispose();
    const auto c = PooledArray<long>::CreateEmpty(4);
    EXPECT_NE(&a[0], &c[0]);
    EXPECT_NE(&b[0], &c[0]);
#if ENGINE_DEVELOPMENT_BUILD
    // One assert for each of the three surplus returns: the first copy.Dispose(), the second
    // array.Dispose() and the late copy.Dispose().
    EXPECT_EQ(log.Count(engine::LogType::Assert), 3);
#else
    EXPECT_EQ(log.Count(engine::LogType::Assert), 0);
#endif
    a.Dispose();
    b.Dispose();
    c.Dispose();
}

#if ENGINE_DEVELOPMENT_BUILD
struct PooledArrayTestsTwice {
    int value = 0;
};

TEST(PooledArrayDeathTest, ASecondDisposeStopsADevelopmentBuild) {
    testing_support::UseFreshProcessDeathTests();
    const auto array = PooledArray<PooledArrayTestsTwice>::CreateEmpty(4);
    const auto copy = array;
    array.Dispose();
    // The death test runs the statement in a child process, so the second return does not touch
    // this process's pool. No assert handler is installed here, so the failed assert ends the
    // child.
    EXPECT_DEATH(copy.Dispose(), "A pooled array was given back twice");
}
#endif

}  // namespace game
