/*
 * Pins the integer generator to known sequences and checks how its other draws derive from it.
 * Most tests run two generators side by side from matching seeds, so a difference in the number of
 * draws consumed shows up as a mismatch in the next value. The later tests cover reseeding and
 * float ranges built on top.
 */
#include "game/Utils/Random/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/core/Exceptions.h"
#include "game/Utils/Random/DeterministicRandom.h"
#include "game/Utils/Random/RandomUtils.h"

namespace game {

TEST(SubtractiveRandomTests, SequencesOfKnownSeeds) {
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);

    SubtractiveRandom fortyTwo(42);
    // Bounded draws scale a fraction of the range, so these values depend on the scaling as well
    // as on the seeding.
    const std::array<int, 5> expected = {66, 14, 12, 52, 16};
    for (const int value : expected) EXPECT_EQ(fortyTwo.Next(100), value);

    SubtractiveRandom one(1);
    EXPECT_EQ(one.Next(), 534011718);
    // NextDouble is the same first draw as Next, divided by 2147483647.
    EXPECT_DOUBLE_EQ(SubtractiveRandom(0).NextDouble(), 1559595546.0 / 2147483647.0);
}

TEST(SubtractiveRandomTests, NegativeSeedsMirrorPositiveOnes) {
    for (const int seed : {1, 7, 123456, 2147483647}) {
        SubtractiveRandom positive(seed);
        SubtractiveRandom negative(-seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(positive.Next(), negative.Next()) << seed;
    }
    // The lowest 32-bit value has no positive counterpart, so it is seeded as the highest one.
    SubtractiveRandom lowest(std::numeric_limits<std::int32_t>::min());
    SubtractiveRandom highest(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(lowest.Next(), highest.Next());
}

TEST(SubtractiveRandomTests, BoundsAndErrors) {
    SubtractiveRandom random(3);
    // The upper bound is exclusive, but an empty range is allowed and returns the lower bound;
    // reversed bounds throw.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(random.Next(2, 1), engine::ArgumentOutOfRangeException);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(SubtractiveRandomTests, LargeRangesTakeTwoDraws) {
    SubtractiveRandom wide(11);
    SubtractiveRandom reference(11);
    const int value =
        wide.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    (void)value;
    reference.Next();
    reference.Next();
    EXPECT_EQ(wide.Next(), reference.Next());

    SubtractiveRandom narrow(11);
    SubtractiveRandom narrowReference(11);
    narrow.Next(-1000, 1000);
    narrowReference.Next();
    EXPECT_EQ(narrow.Next(), narrowReference.Next());
}

TEST(SubtractiveRandomTests, NextBytesTakesTheLowBitsOfEachDraw) {
    SubtractiveRandom bytes(5);
    SubtractiveRandom reference(5);
    std::array<std::uint8_t, 8> buffer{};
    bytes.NextBytes(buffer);
    // Each byte costs a full draw, so eight bytes move the generator eight steps.
    for (const auto b : buffer) EXPECT_EQ(b, static_cast<std::uint8_t>(reference.Next() & 0xFF));
}

struct SubtractiveRandomTestsHalfSample : SubtractiveRandom {
    using SubtractiveRandom::SubtractiveRandom;
    // Replaces the fraction behind bounded draws and NextDouble. Next(10, 20) becomes 10 + 0.5 *
    // 10 = 15.
    double Sample() override { return 0.5; }
};

TEST(SubtractiveRandomTests, DerivedSampleChangesBoundedDrawsOnly) {
    SubtractiveRandomTestsHalfSample half(0);
    EXPECT_EQ(half.Next(10), 5);
    EXPECT_EQ(half.Next(10, 20), 15);
    EXPECT_EQ(half.NextDouble(), 0.5);
    // Next() bypasses Sample and still returns the first value of seed 0, so the overridden draws
    // before it did not advance the state.
    EXPECT_EQ(half.Next(), 1559595546);
}

TEST(DeterministicRandomTests, ResetBySeedRestartsTheSequence) {
    DeterministicRandom fresh(7);
    DeterministicRandom reset(99);
    // Moves the state well away from its start, so the reset has to restore the whole state and
    // not just the seed.
    for (int i = 0; i < 17; ++i) reset.Next();
    reset.ResetBySeed(7);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(fresh.Next(1000), reset.Next(1000));
    const float f = fresh.NextFloat(2.0f, 5.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LT(f, 5.0f);
    // Each call on one generator is matched by the same call on the other; a missing one would
    // shift the later comparisons.
    EXPECT_EQ(reset.NextFloat(2.0f, 5.0f), f);
    const double d = fresh.NextDouble(-1.0, 1.0);
    EXPECT_EQ(reset.NextDouble(-1.0, 1.0), d);
}

TEST(RandomUtilsTests, NextFloatSwapsReversedBounds) {
    engine::RandomGenerator random(1);
    for (int i = 0; i < 1000; ++i) {
        const float value = RandomUtils::NextFloat(random, 5.0f, 2.0f);
        // Both ends are accepted after the swap, so 5.0 itself may be returned.
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 5.0f);
    }
}

}  // namespace game
