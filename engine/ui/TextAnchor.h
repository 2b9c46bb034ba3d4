#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace engine {

// Where content sits in a rectangle: a row (upper, middle, lower) and a column (left, centre, right).
enum class TextAnchor : std::uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                  LowerLeft, LowerCenter, LowerRight)

// 0 for the left column, 0.5 for the centre, 1 for the right one.
inline float HorizontalAlignment(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 for the upper row, 0.5 for the middle, 1 for the lower one (distance from the top).
inline float VerticalAlignment(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
