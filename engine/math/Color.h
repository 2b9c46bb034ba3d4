#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Fwd.h"

namespace engine {

// A colour of four float channels, nominally in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    // Channels of 0 to 255, divided by 255.
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }

    // A channel clamped to [0, 1], scaled to 0-255 and rounded to the nearest.
    static std::uint8_t ToByte(float channel);
    // Eight upper-case hexadecimal digits, red, green, blue, alpha ("FF0000FF").
    std::string ToHexRGBA() const;
    // Six upper-case hexadecimal digits, red, green, blue.
    std::string ToHexRGB() const;
    // Parses "RRGGBB" or "RRGGBBAA", with or without a leading '#'; nothing for any other text.
    static std::optional<Color> TryParseHex(std::string_view text);

    // Component-wise interpolation; `t` clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    Vector4 ToVector() const { return {r, g, b, a}; }
    // One channel from gamma (sRGB) to linear space, by the sRGB curve.
    static float GammaToLinearSpace(float value);
    // Red, green and blue from gamma to linear space; alpha unchanged.
    Color Linear() const;

    // Stored as {"r": 1, "g": 0.5, "b": 0, "a": 1}; a missing channel keeps its default.
    template <class V>
    void Visit(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
};

}  // namespace engine
