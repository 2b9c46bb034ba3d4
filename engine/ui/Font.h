#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Metrics of one glyph in em units (1 em = the font size), y up from the baseline.
struct GlyphMetrics {
    int glyphIndex = 0;  // 0: the font has no glyph for the character (its "missing" glyph is used)
    float advance = 0;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// A coverage bitmap of one glyph at a pixel size: rows from the top; `left` and `top` place its
// top-left corner relative to the pen position on the baseline (top is up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

// A TrueType font: its vertical metrics, per-character metrics and kerning (cached), and glyph
// bitmaps. Metrics are in em units, so a size multiplies them. Main thread only.
class Font {
public:
    // Reads the font file `data`. Throws ArgumentException when it is not a font this reader knows.
    static std::shared_ptr<Font> FromData(std::string name, std::string data);
    // A font of plain boxes, for when no font file can be found.
    static std::shared_ptr<Font> CreateBoxFont(std::string name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    // Unique per font made in this process; keys caches.
    std::uint32_t Id() const { return _id; }
    // Above the baseline (positive), below it (negative), and the extra gap between lines.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineGap() const { return _lineGap; }
    float LineHeight() const { return _ascent - _descent + _lineGap; }

    const GlyphMetrics& Glyph(char32_t codepoint) const;
    bool HasGlyph(char32_t codepoint) const { return Glyph(codepoint).glyphIndex != 0; }
    // The advance correction between two characters, in em.
    float Kerning(char32_t left, char32_t right) const;
    // Rasterises `glyphIndex` at `pixelSize` pixels per em; false when it has no outline (a space).
    bool Rasterize(int glyphIndex, float pixelSize, GlyphBitmap& out) const;

private:
    struct Impl;
    explicit Font(std::string name);
    GlyphMetrics LoadGlyph(char32_t codepoint) const;
    float LoadKerning(char32_t left, char32_t right) const;

    std::string _name;
    std::uint32_t _id;
    std::unique_ptr<Impl> _impl;  // null for the box font
    float _ascent = 0.8f;
    float _descent = -0.2f;
    float _lineGap = 0;
    bool _hasKerning = false;
    mutable std::vector<GlyphMetrics> _latin;  // codepoints below 256
    mutable std::vector<float> _asciiKerning;  // 128 × 128, NaN until asked
    struct Caches;
    std::unique_ptr<Caches> _caches;
};

}  // namespace engine
