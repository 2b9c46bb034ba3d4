/*
 * Checks rounding to a whole number and to a multiple of a step. RoundBy divides by the step,
 * rounds the quotient and multiplies back: 1234 / 50 = 24.68, which rounds to 25 and gives 1250.
 */
#include "game/Utils/Extensions/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exceptions.h"

namespace game {

TEST(MathUtilsTests, RoundByRoundsToMultiples) {
    EXPECT_EQ(MathUtils::RoundBy(1234, 50, RoundingType::Round), 1250.0f);
    EXPECT_EQ(MathUtils::RoundBy(1234, 50, RoundingType::Floor), 1200.0f);
    EXPECT_EQ(MathUtils::RoundBy(1201, 50, RoundingType::Ceil), 1250.0f);
    // The quotient 24.5 goes to the even 24, giving 1200, while 25.5 below goes to 26, giving
    // 1300.
    EXPECT_EQ(MathUtils::RoundBy(1225, 50, RoundingType::Round), 1200.0f);
    EXPECT_EQ(MathUtils::RoundBy(1275, 50, RoundingType::Round), 1300.0f);
    // A zero step does not throw; the result is NaN.
    EXPECT_TRUE(std::isnan(MathUtils::RoundBy(10, 0, RoundingType::Round)));
}

TEST(MathUtilsTests, RoundInternalRoundsHalvesToEven) {
    EXPECT_EQ(MathUtils::RoundInternal(2.5f, RoundingType::Round), 2.0f);
    EXPECT_EQ(MathUtils::RoundInternal(3.5f, RoundingType::Round), 4.0f);
    EXPECT_EQ(MathUtils::RoundInternal(-2.5f, RoundingType::Round), -2.0f);
    EXPECT_EQ(MathUtils::RoundInternal(-2.5f, RoundingType::Floor), -3.0f);
    EXPECT_EQ(MathUtils::RoundInternal(-2.5f, RoundingType::Ceil), -2.0f);
    EXPECT_THROW(MathUtils::RoundInternal(1.0f, static_cast<RoundingType>(7)),
                 engine::ArgumentOutOfRangeException);
}

}  // namespace game
