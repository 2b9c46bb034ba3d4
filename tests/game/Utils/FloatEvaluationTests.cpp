#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/Math.h"
#include "game/Utils/BallisticsUtils.h"
#include "game/Utils/VectorUtils.h"

using engine::Vector3;
using game::BallisticsUtils;
using game::VectorUtils;

// Saves, tables, the wire and replayed battles need the same float results on every architecture, so
// the build forbids fused multiply-adds (GCC forms them on ARM64 unless told not to). The expected bits
// are the IEEE results of rounding each operation (+, -, *, /, square root) on its own, worked out in
// exact rational arithmetic with every step rounded to the nearest float (ties to even); the inputs
// are chosen so that fusing a product into its sum gives other bits.

TEST(FloatEvaluationTests, AGroundDistanceRoundsBothSquaresBeforeTheSum) {
    const Vector3 a(4.3f, 3.6f, 8.2f);
    const Vector3 b(-1.0f, 6.9f, 2.5f);
    const float squared = VectorUtils::FastXZSqrDist(a, b);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(squared), 0x427251ecu) << squared;  // 60.5800018
    // Fused either way round: 60.5799980.
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    EXPECT_NE(std::fma(dz, dz, dx * dx), squared);
    EXPECT_NE(std::fma(dx, dx, dz * dz), squared);
}

// The arc's vertical speed is the direction's rounded share of the horizontal speed plus the speed
// that reaches the height: n.y * (d / sqrt(2h / g)) + sqrt(2g * h), with n = v / sqrt(v . v). Fused,
// the vertical speed would end in 0x41035aa1 (8.20962620).
TEST(FloatEvaluationTests, AnArcsLaunchVelocityRoundsEveryStep) {
    const Vector3 v = BallisticsUtils::LaunchVelocity({0.6f, 0.9f, -1.9f}, 4.1f, 1.1f, 9.81f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v.x), 0x40181033u) << v.x;  // 2.37598872
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v.y), 0x41035aa0u) << v.y;  // 8.20962524
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v.z), 0xc0f0c44eu) << v.z;  // -7.52396297
}
