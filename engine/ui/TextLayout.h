#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class LineBreaker;
struct SpriteSheet;

struct TextLayoutSettings {
    const Font* font = nullptr;
    float fontSize = 24;
    // Multiplies the distance between baselines.
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines that are wider than `width` where the language lets a line end (`lineBreaker`);
    // inside a word only when it is wider than the whole line.
    bool wrap = true;
    // The line-breaking rules of the text's language; null: LineBreaker::Default().
    LineBreaker* lineBreaker = nullptr;
    // The box the text is placed in (alignment; wrapping width). 0: no width limit.
    float width = 0;
    float height = 0;
    // Leave out the lines that do not fit into `height`.
    bool truncate = false;
    // The sheet of `<sprite=N>` (null: sprite characters keep an empty square).
    const SpriteSheet* sprites = nullptr;
};

// One character as placed. Positions are relative to the box's top-left corner, y up (so lines go
// to negative y).
struct LaidOutGlyph {
    char32_t character = 0;
    Vector2 origin{0.0f};  // pen position on the baseline
    float size = 0;        // font size
    float advance = 0;
    std::uint32_t run = 0;  // index into the document's runs
    std::int32_t line = 0;
    bool visible = false;  // has something to draw (not a space or a line break)
};

struct TextLine {
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    float width = 0;     // without trailing spaces
    float x = 0;         // left edge after alignment
    float top = 0;       // y of the line box's top
    float baseline = 0;  // y of the baseline
    float height = 0;    // distance to the next line's top
    float ascent = 0;
    float descent = 0;  // negative
};

// A box around the characters of one link on one line, or of one underline.
struct TextSpanBox {
    int index = -1;  // the link, or the run whose colour an underline takes
    Rect rect;
};

// Places the characters of a rich-text document: measures them with the font's metrics and kerning,
// breaks lines, aligns them in the box. Build reuses its buffers, so laying out again allocates nothing
// once they are large enough.
class TextLayout {
public:
    // A sprite character is a box of kSpriteHeight em (as wide as its sprite's aspect asks) from
    // kSpriteBottom em below the baseline.
    static constexpr float kSpriteBottom = -0.1f;
    static constexpr float kSpriteHeight = 1.0f;

    void Build(const RichTextDocument& document, const TextLayoutSettings& settings);

    const std::vector<LaidOutGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextLine>& Lines() const { return _lines; }
    const std::vector<TextSpanBox>& LinkBoxes() const { return _links; }
    const std::vector<TextSpanBox>& Underlines() const { return _underlines; }
    // The widest line and the height of all lines (before truncation).
    Vector2 Size() const { return _size; }
    // Lines dropped by truncation.
    int TruncatedLines() const { return _truncated; }

    // The link under `point` (box space), or -1.
    int LinkAt(const Vector2& point) const;

private:
    float SpriteWidth(const RichTextRun& run, float size, const TextLayoutSettings& settings) const;
    void EndLine(std::uint32_t first, std::uint32_t end, const TextLayoutSettings& settings);
    void PlaceLines(const RichTextDocument& document, const TextLayoutSettings& settings);

    std::vector<LaidOutGlyph> _glyphs;
    std::vector<TextLine> _lines;
    std::vector<TextSpanBox> _links;
    std::vector<TextSpanBox> _underlines;
    // Per character: whether a line may end before it.
    std::vector<std::uint8_t> _breaks;
    Vector2 _size{0.0f};
    int _truncated = 0;
};

}  // namespace engine
