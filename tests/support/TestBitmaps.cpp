/*
 * Builds plain pictures for tests, four bytes to a pixel.
 */
#include "tests/support/TestBitmaps.h"

namespace testing_support {

engine::Bitmap FilledBitmap(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    engine::Bitmap picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    PaintBitmap(picture, 0, 0, width, height, r, g, b);
    // PaintBitmap leaves the fourth byte alone, and resize made it 0, so opacity is set here, at
    // bytes 3, 7, 11 and so on.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    return picture;
}

// The rectangle is not clipped, so it must lie inside the picture; a width or height of 0 paints
// nothing.
void PaintBitmap(engine::Bitmap& picture, int x0, int y0, int width, int height, std::uint8_t r,
                 std::uint8_t g, std::uint8_t b) {
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            std::uint8_t* p = picture.At(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
    }
}

}  // namespace testing_support
