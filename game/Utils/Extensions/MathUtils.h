#pragma once

#include <cstdint>

namespace game {

enum class RoundingType : std::int32_t { Ceil = 0, Floor = 1, Round = 2 };

class MathUtils {
public:
    // The value rounded to a multiple of roundBy (RoundBy(1234, 50, Round) = 1250), in single
    // precision. A roundBy of 0 gives NaN.
    static float RoundBy(float value, std::int32_t roundBy, RoundingType roundingType);
    // Ceil, Floor, or Round (halves to even). Throws ArgumentOutOfRangeException ("roundingType")
    // for any other type.
    static float RoundInternal(float value, RoundingType roundingType);
};

}  // namespace game
