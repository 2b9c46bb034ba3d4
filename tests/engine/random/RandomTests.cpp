/*
 * Exercises the global Random sequence and separate RandomGenerator objects by seeding them and
 * comparing or bounding what they draw. The global functions share one state, so a test that
 * relies on that sequence calls InitState first and then depends on the exact number and order of
 * draws. The last test works on generators of its own and leaves the global state alone.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Exceptions.h"

namespace engine {

TEST(RandomTests, InitStateMakesTheGlobalSequenceReproducible) {
    Random::InitState(123);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0.0f, 10.0f));
    // Taken after the twenty draws in both runs, so it shows that a new seed, too, follows from
    // InitState and the position in the sequence.
    const std::uint64_t seed = Random::NewSeed();
    Random::InitState(123);
    std::vector<float> second;
    for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0.0f, 10.0f));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Random::NewSeed(), seed);
}

TEST(RandomTests, FreshGeneratorsDoNotDisturbTheGlobalSequence) {
    Random::InitState(9);
    // The comma operator drops the first value and keeps the second, so this is the second draw
    // after seed 9.
    const float expected = (Random::Value(), Random::Value());
    Random::InitState(9);
    const float first = Random::Value();
    // Made and used between the first and second global draws: if it took a number from the global
    // state, the next Value would be the third draw.
    RandomGenerator fresh;
    (void)fresh.NextUInt64();
    (void)first;
    EXPECT_EQ(Random::Value(), expected);
}

// Points are drawn coordinate by coordinate in one fixed order (the last first), whatever the compiler,
// so a seed places spreads and offsets alike on every build.
TEST(RandomTests, PointsDrawTheirCoordinatesInAFixedOrder) {
    std::uint64_t seed = 1;
    float draws[3] = {};
    const auto drawAfter = [&](std::uint64_t s) {
        Random::InitState(s);
        // Maps a draw onto -1 to 1, for instance 0.25 to -0.5.
        for (float& draw : draws) draw = Random::Generator().NextFloat() * 2.0f - 1.0f;
    };
    // A seed whose first three draws lie inside the unit ball, so no point is rejected.
    for (drawAfter(seed); draws[0] * draws[0] + draws[1] * draws[1] + draws[2] * draws[2] > 1.0f;
         drawAfter(++seed)) {
    }
    Random::InitState(seed);
    EXPECT_EQ(Random::InsideUnitSphere(), glm::vec3(draws[2], draws[1], draws[0]));
    Random::InitState(seed);
    // The disc takes two draws. Their squares sum to no more than the three tested above, so this
    // point is not rejected either.
    const glm::vec2 disc = Random::InsideUnitCircle();
    EXPECT_EQ(disc, glm::vec2(draws[1], draws[0]));
}

TEST(RandomTests, RangesKeepTheirBounds) {
    Random::InitState(5);
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is exclusive for whole numbers: 3 to 6 may come out, 7 may not.
        const int whole = Random::Range(3, 7);
        ASSERT_GE(whole, 3);
        ASSERT_LT(whole, 7);
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const glm::vec2 disc = Random::InsideUnitCircle();
        ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
        const glm::vec3 ball = Random::InsideUnitSphere();
        ASSERT_LE(ball.x * ball.x + ball.y * ball.y + ball.z * ball.z, 1.0f);
        const glm::vec3 sphere = Random::OnUnitSphere();
        ASSERT_NEAR(std::sqrt(sphere.x * sphere.x + sphere.y * sphere.y + sphere.z * sphere.z), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Bounds given the wrong way round still yield 3 to 6, with the larger one exclusive.
    const int reversed = Random::Range(7, 3);
    EXPECT_GE(reversed, 3);
    EXPECT_LT(reversed, 7);
}

TEST(RandomGeneratorTests, BoundedDrawsAreUniformAndChecked) {
    RandomGenerator random(17);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[static_cast<std::size_t>(random.Next(6))];
    // 60000 draws over 6 values average 10000 each. The standard deviation is about 91, so 400
    // leaves more than four of them.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 400);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(random.Next(2, 1), ArgumentOutOfRangeException);
    // This range spans 4294967295 values, more than a 32-bit int holds, so its width cannot be
    // computed as an int.
    const int wide = random.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    for (int i = 0; i < 1000; ++i) {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    RandomGenerator a(42);
    RandomGenerator b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt64(), b.NextUInt64());
}

}  // namespace engine
