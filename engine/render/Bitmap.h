#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels in memory: 8-bit red, green, blue and alpha, rows from the bottom up (as textures are
// sampled: (0, 0) is the bottom-left corner).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × 4

    // The most pixels a decoded picture may have (8192 x 8192): a larger one is refused before the
    // decoder allocates for it.
    static constexpr std::uint64_t MaxPixels = 8192ull * 8192ull;
    // The most pixels a picture other than a PNG may have per byte of its file (run-length and JPEG
    // blocks reach far fewer): a header promising more is refused before decoding.
    static constexpr std::uint64_t MaxPixelsPerByte = 1024;

    // Decodes an encoded picture (PNG, JPEG, TGA, BMP). Throws FormatException with the decoder's
    // reason for bytes it cannot read, and for a picture larger than MaxPixels or a PNG whose header
    // does not match its data (PngSizeProblem), checked before anything is allocated for its pixels.
    static Bitmap Decode(std::string_view bytes);
    // Why a PNG's header cannot match its data: its size is 0, its colour type unknown, a chunk claims
    // more bytes than the file has left, or it needs more image data than its IDAT chunks can inflate
    // to (deflate reaches at most 1032 times its input). Empty for a PNG that may fit, and for bytes
    // that are no PNG.
    static std::string PngSizeProblem(std::string_view bytes);
    // Writes a PNG file; throws IOException naming the file when it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

}  // namespace engine
