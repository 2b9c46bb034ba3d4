/*
 * Rounds to multiples by dividing by the step, rounding the quotient and multiplying back.
 */
#include "game/Utils/Extensions/MathUtils.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"

namespace game {

// Floor goes towards minus infinity: -7 by 5 gives -1.4, then -2, then -10.
float MathUtils::RoundBy(float value, std::int32_t roundBy, RoundingType roundingType) {
    const auto step = static_cast<float>(roundBy);
    return RoundInternal(value / step, roundingType) * step;
}

float MathUtils::RoundInternal(float value, RoundingType roundingType) {
    switch (roundingType) {
        case RoundingType::Ceil:
            return std::ceil(value);
        case RoundingType::Floor:
            return std::floor(value);
        case RoundingType::Round:
            // Follows the floating-point rounding mode, by default halves to even: 125 by 50 gives
            // 2.5, then 2, so 100.
            return std::nearbyint(value);
    }
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'roundingType')"
        " Actual value was " +
        std::to_string(static_cast<std::int32_t>(roundingType)) + ".");
}

}  // namespace game
