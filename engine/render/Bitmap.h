#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// Pixels in memory: 8-bit red, green, blue and alpha, rows from the bottom up (as textures are
// sampled: (0, 0) is the bottom-left corner).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × 4

    // Decodes an encoded picture (PNG, JPEG, TGA, BMP). Throws FormatException with the decoder's
    // reason for bytes it cannot read.
    static Bitmap Decode(std::string_view bytes);
    // Writes a PNG file; throws IOException naming the file when it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

}  // namespace engine
