#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Math.h"

using engine::Vector3;

// Saves, tables, the wire and replayed battles need the same float results on every architecture, so
// the build forbids fused multiply-adds (GCC forms them on ARM64 unless told not to). The expected bits
// are the IEEE results of rounding each product and each sum on its own, worked out in exact rational
// arithmetic with every step rounded to the nearest float (ties to even); the inputs are chosen so
// that fusing any of the products into its sum gives other bits.

// (x + y) + z of the rounded products, as glm evaluates it (the engine's lengths, angles and
// projections are built on it).
TEST(FloatEvaluationTests, ADotProductRoundsEveryProductBeforeTheSums) {
    // Products of up to 6.5 that nearly cancel, to 0.02.
    const Vector3 a(-2.3f, -2.5f, -1.6f);
    const Vector3 b(2.4f, -2.6f, 0.6f);
    const float dot = glm::dot(a, b);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(dot), 0x3ca3d700u) << dot;  // 0.019999981

    // What the fused forms would give instead (0.0199997276, 0.0199999660, 0.0199998617).
    const float fusedInner = std::fma(a.z, b.z, std::fma(a.y, b.y, a.x * b.x));
    const float fusedLast = std::fma(a.z, b.z, a.x * b.x + a.y * b.y);
    const float fusedFirst = std::fma(a.x, b.x, a.y * b.y) + a.z * b.z;
    for (const float fused : {fusedInner, fusedLast, fusedFirst}) EXPECT_NE(fused, dot);
}

// No flush-to-zero: a fast-math startup file would switch it on for the whole process, and then values
// below the smallest normal float would read back as zero.
TEST(FloatEvaluationTests, ResultsBelowTheSmallestNormalFloatAreKept) {
    // Volatile, so that the products are computed at run time under the process's floating-point mode.
    volatile float smallest = std::numeric_limits<float>::min();
    const float half = smallest * 0.5f;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(half), 0x00400000u) << half;
    volatile float tiny = std::numeric_limits<float>::denorm_min();
    const float three = tiny * 3.0f;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(three), 0x00000003u) << three;
}
