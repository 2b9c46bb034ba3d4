/*
 * Supplies glyph metrics, kerning and bitmaps, either from font data read by stb_truetype or, when
 * _impl is null, from a made-up box shape. Metrics and kerning are in em units, so callers
 * multiply by the pixel size; only Rasterize works in pixels. The first 256 glyphs are loaded at
 * creation, and other glyphs and kerning pairs on first use. Glyph and Kerning may therefore write
 * to caches although they are const, so sharing a font between threads needs outside locking.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

std::uint32_t g_nextFontId = 1;

// Marks a pair not looked up yet. Zero would not do, as it is a valid kerning; NaN differs even
// from itself, hence the isnan test.
constexpr float kNotLoaded = std::numeric_limits<float>::quiet_NaN();

}  // namespace

struct Font::Impl {
    // info points into these bytes without copying them, so they must stay unchanged and in place
    // as long as it is used.
    std::string data;
    stbtt_fontinfo info{};
    // With 2048 units to the em, an advance of 1024 becomes 0.5.
    float emScale = 1;  // font units -> em
};

struct Font::Caches {
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;
};

Font::Font(std::string name)
    : _name(std::move(name)), _id(g_nextFontId++), _caches(std::make_unique<Caches>()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::FromData(std::string name, std::string data) {
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(data);
    const auto* bytes = reinterpret_cast<const unsigned char*>(impl->data.data());
    // stb_truetype is not told the length, so data under 12 bytes is refused before it is read.
    const int offset = impl->data.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&impl->info, bytes, offset)) {
        throw ArgumentException("the font \"" + name + "\" is not a TrueType or OpenType font");
    }
    std::shared_ptr<Font> font(new Font(std::move(name)));
    impl->emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &lineGap);
    font->_ascent = static_cast<float>(ascent) * impl->emScale;
    font->_descent = static_cast<float>(descent) * impl->emScale;
    font->_lineGap = static_cast<float>(lineGap) * impl->emScale;
    font->_hasKerning = impl->info.kern != 0 || impl->info.gpos != 0;
    // Must come before the glyph loop: without _impl, LoadGlyph would return boxes.
    font->_impl = std::move(impl);
    font->_latin.resize(256);
    for (char32_t c = 0; c < 256; ++c) font->_latin[c] = font->LoadGlyph(c);
    if (font->_hasKerning) font->_asciiKerning.assign(128 * 128, kNotLoaded);
    return font;
}

std::shared_ptr<Font> Font::CreateBoxFont(std::string name) {
    std::shared_ptr<Font> font(new Font(std::move(name)));
    font->_latin.resize(256);
    for (char32_t c = 0; c < 256; ++c) font->_latin[c] = font->LoadGlyph(c);
    return font;
}

GlyphMetrics Font::LoadGlyph(char32_t codepoint) const {
    GlyphMetrics m;
    if (!_impl) {
        // Box font: every character but the controls and the space is a box.
        m.glyphIndex = static_cast<int>(codepoint);
        // At 20 pixels this is an advance of 12 and a box 8 wide and 14 high.
        m.advance = 0.6f;
        if (codepoint > 32) {
            m.xMin = 0.1f;
            m.xMax = 0.5f;
            m.yMax = 0.7f;
        }
        return m;
    }
    const stbtt_fontinfo& info = _impl->info;
    // A character the font lacks gives index 0, the font's substitute glyph, whose metrics are
    // then used.
    m.glyphIndex = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, m.glyphIndex, &advance, &bearing);
    m.advance = static_cast<float>(advance) * _impl->emScale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (stbtt_GetGlyphBox(&info, m.glyphIndex, &x0, &y0, &x1, &y1)) {
        m.xMin = static_cast<float>(x0) * _impl->emScale;
        m.yMin = static_cast<float>(y0) * _impl->emScale;
        m.xMax = static_cast<float>(x1) * _impl->emScale;
        m.yMax = static_cast<float>(y1) * _impl->emScale;
    }
    return m;
}

// The reference stays valid as more glyphs are cached, because unordered_map does not move its
// elements.
const GlyphMetrics& Font::Glyph(char32_t codepoint) const {
    if (codepoint < 256) return _latin[codepoint];
    auto& glyphs = _caches->glyphs;
    auto it = glyphs.find(codepoint);
    if (it == glyphs.end()) it = glyphs.emplace(codepoint, LoadGlyph(codepoint)).first;
    return it->second;
}

float Font::LoadKerning(char32_t left, char32_t right) const {
    const int a = Glyph(left).glyphIndex;
    const int b = Glyph(right).glyphIndex;
    // A missing character is not kerned.
    if (a == 0 || b == 0) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&_impl->info, a, b)) * _impl->emScale;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!_hasKerning) return 0;
    if (left < 128 && right < 128) {
        // One row of 128 for each left character: 'A' (65) before 'V' (86) is entry 65 * 128 + 86
        // = 8406.
        float& cached = _asciiKerning[left * 128 + right];
        if (std::isnan(cached)) cached = LoadKerning(left, right);
        return cached;
    }
    // The left character fills the upper half, so a pair and its reverse have different keys.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    auto& kerning = _caches->kerning;
    auto it = kerning.find(key);
    if (it == kerning.end()) it = kerning.emplace(key, LoadKerning(left, right)).first;
    return it->second;
}

// Returns false with an empty bitmap when there is nothing to draw, as for a space.
bool Font::Rasterize(int glyphIndex, float pixelSize, GlyphBitmap& out) const {
    // The pixels' buffer is kept: a caller that rasterises into one bitmap reuses it.
    out.width = out.height = out.left = out.top = 0;
    out.pixels.clear();
    if (!_impl) {
        // A box of the box font's glyph shape.
        if (glyphIndex <= 32) return false;
        // At least one pixel each way, so that boxes do not vanish at tiny sizes.
        out.width = std::max(1, static_cast<int>(std::lround(0.4f * pixelSize)));
        out.height = std::max(1, static_cast<int>(std::lround(0.7f * pixelSize)));
        out.left = static_cast<int>(std::lround(0.1f * pixelSize));
        out.top = out.height;
        out.pixels.assign(static_cast<std::size_t>(out.width * out.height), 255);
        return true;
    }
    const stbtt_fontinfo& info = _impl->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    // stb_truetype counts y downwards from the baseline, so a box from -14 to 2 has height 16 and
    // top 14.
    out.top = -y0;
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), 0);
    stbtt_MakeGlyphBitmap(&info, out.pixels.data(), out.width, out.height, out.width, scale, scale,
                          glyphIndex);
    return true;
}

}  // namespace engine
