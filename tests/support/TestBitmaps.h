#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace testing_support {

// An opaque picture of one colour.
engine::Bitmap FilledBitmap(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Paints the rectangle from (x0, y0) (pixels from the bottom-left corner) of `picture` in one colour.
void PaintBitmap(engine::Bitmap& picture, int x0, int y0, int width, int height, std::uint8_t r,
                 std::uint8_t g, std::uint8_t b);

}  // namespace testing_support
