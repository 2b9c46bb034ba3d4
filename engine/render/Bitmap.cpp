#include "engine/render/Bitmap.h"

#include <algorithm>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3]));
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The most a deflate stream inflates to, per byte of it (with a margin for the stream's own header).
constexpr std::uint64_t kDeflateRatio = 1032;

}  // namespace

std::string Bitmap::PngSizeProblem(std::string_view bytes) {
    // The signature, then IHDR: length, type, width, height, bit depth, colour type...
    if (bytes.size() < 33 || bytes.substr(0, 8) != kPngSignature || bytes.substr(12, 4) != "IHDR") return {};
    const std::uint64_t width = BigEndian32(bytes, 16);
    const std::uint64_t height = BigEndian32(bytes, 20);
    const std::uint64_t depth = static_cast<std::uint8_t>(bytes[24]);
    const int colourType = static_cast<std::uint8_t>(bytes[25]);
    if (width == 0 || height == 0) return "its header gives it no size";
    std::uint64_t channels = 0;
    switch (colourType) {
        case 0:
        case 3:
            channels = 1;
            break;
        case 4:
            channels = 2;
            break;
        case 2:
            channels = 3;
            break;
        case 6:
            channels = 4;
            break;
        default:
            return "its header has an unknown colour type " + std::to_string(colourType);
    }
    std::uint64_t data = 0;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint64_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::uint64_t left = bytes.size() - at - 8;
        // The decoder sizes its buffer from a chunk's length before it reads the chunk: a length past
        // the end of the file would have it allocate up to 4 GB for a few bytes.
        if (length > left) {
            return "its " + std::string(type) + " chunk at byte " + std::to_string(at) + " claims " +
                   std::to_string(length) + " bytes, more than the " + std::to_string(left) + " left";
        }
        if (type == "IDAT") data += length;
        if (type == "IEND") break;
        at += static_cast<std::size_t>(8 + length + 4);
    }
    // Each row starts with its filter byte.
    const std::uint64_t rowBytes = 1 + (width * channels * depth + 7) / 8;
    const std::uint64_t needed = rowBytes * height;
    if (needed / rowBytes != height || needed > (data + 1) * kDeflateRatio) {
        return "its header's " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
               std::to_string(needed) + " bytes of image data, more than its " + std::to_string(data) +
               " can hold";
    }
    return {};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (const std::string problem = PngSizeProblem(bytes); !problem.empty())
        throw FormatException("the image cannot be decoded (" + problem + ")");
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels) != 0 &&
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > MaxPixels) {
        throw FormatException("the image cannot be decoded (its " + std::to_string(width) + "x" +
                              std::to_string(height) + " pixels are more than " + std::to_string(MaxPixels) +
                              ")");
    }
    // The other formats have no size check of their own: their decoders fill a picture the header
    // promises from whatever bytes follow (a 100-byte TGA header of 8192x8192 pixels takes seconds). None
    // of them reaches MaxPixelsPerByte pixels a byte.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (bytes.substr(0, kPngSignature.size()) != kPngSignature && pixels > MaxPixelsPerByte * bytes.size()) {
        throw FormatException("the image cannot be decoded (its " + std::to_string(width) + "x" +
                              std::to_string(height) + " pixels are more than its " +
                              std::to_string(bytes.size()) + " bytes can hold)");
    }
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        throw FormatException(std::string("the image cannot be decoded (") + (reason ? reason : "unknown") +
                              ")");
    }
    Bitmap image;
    image.width = width;
    image.height = height;
    image.pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return image;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw ArgumentException("An image of " + std::to_string(width) + "x" + std::to_string(height) +
                                " has no pixels to write");
    // PNG rows run from the top.
    const int stride = width * 4;
    stbi_flip_vertically_on_write(1);
    const int written = stbi_write_png(file.c_str(), width, height, 4, pixels.data(), stride);
    stbi_flip_vertically_on_write(0);
    if (written == 0) throw IOException("Cannot write the image " + file.string());
}

}  // namespace engine
