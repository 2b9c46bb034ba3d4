/*
 * Gives textures their process-wide ids, makes image assets from PNG bytes and converts texture
 * fields to and from names. FromPng reads only the header for the size and keeps the bytes
 * encoded, so a texture exists before its pixels are decoded.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/core/Exceptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

// Atomic, so that textures made on different threads still get different ids. Counting starts at
// 1.
std::atomic<std::uint64_t> g_nextTextureId{1};

// Each char becomes unsigned before it is widened, since a negative one would fill the upper bits.
// Bytes 0, 0, 2, 0 give 512. The caller must make sure that at + 3 is inside the string.
std::uint32_t ReadBigEndian32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3]));
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)), _width(width), _height(height), _id(g_nextTextureId.fetch_add(1)) {}

std::shared_ptr<Texture2D> Texture2D::FromPng(std::string name, std::string bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width and height (big-endian).
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of length, 4 of type,
    // then two numbers of 4 at 16 and 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        throw FormatException("Texture '" + name + "' is not a PNG image");
    const std::uint32_t width = ReadBigEndian32(bytes, 16);
    const std::uint32_t height = ReadBigEndian32(bytes, 20);
    // Checked while still unsigned, so the casts to int below cannot overflow.
    if (width == 0 || height == 0 || width > 65536 || height > 65536)
        throw FormatException("Texture '" + name + "' has an impossible size");
    if (const std::string problem = Bitmap::PngSizeProblem(bytes); !problem.empty())
        throw FormatException("Texture '" + name + "': " + problem);
    return std::make_shared<Texture2D>(std::move(name), static_cast<int>(width), static_cast<int>(height),
                                       std::move(bytes));
}

std::string SerializedAs<Texture2DPtr>::Save(const Texture2DPtr& value, const SerializationContext&) {
    return value ? value->Name() : std::string();
}

void SerializedAs<Texture2DPtr>::Load(const std::string& name, Texture2DPtr& value,
                                      const SerializationContext&) {
    // An empty name gives null without asking for the current RenderAssets; any other name needs
    // them.
    value = name.empty() ? nullptr : RenderAssets::Current().LoadTextureOrStandIn(name);
}

}  // namespace engine
