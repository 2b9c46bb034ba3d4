/*
 * Compares two vectors axis by axis within a tolerance, so that a failure names the axis that is
 * off.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace math_tests {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace math_tests
