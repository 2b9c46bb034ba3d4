/*
 * Converts colours to and from hexadecimal text and from gamma to linear space, and blends them;
 * channels outside [0, 1] are clamped when turned into bytes.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

void AppendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xF]);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// 0.5 scales to 127.5, which lround takes away from zero to 128.
std::uint8_t Color::ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

std::string Color::ToHexRGBA() const {
    std::string out;
    out.reserve(8);
    for (float channel : {r, g, b, a}) AppendHexByte(out, ToByte(channel));
    return out;
}

std::string Color::ToHexRGB() const {
    std::string out;
    out.reserve(6);
    for (float channel : {r, g, b}) AppendHexByte(out, ToByte(channel));
    return out;
}

std::optional<Color> Color::TryParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Only an even number of digits gets past this, so the loop can read them in pairs; "FF8000"
    // gives 255, 128, 0 and keeps the preset alpha of 255.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

float Color::GammaToLinearSpace(float value) {
    // Values near black follow a straight line and the rest a power curve; negative input takes
    // this branch, so pow gets no negative base.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

Color Color::Linear() const {
    return {GammaToLinearSpace(r), GammaToLinearSpace(g), GammaToLinearSpace(b), a};
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Clamping t keeps the result from running past either colour.
    t = Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
