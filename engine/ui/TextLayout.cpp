/*
 * Places a document's characters in a box in two passes. Build walks the text once, advancing a
 * pen along the line and calling EndLine at each line break or wrap; at that stage x is relative
 * to the line's start and y is unset. PlaceLines then stacks the lines downwards, drops those that
 * do not fit, aligns the rest and derives the link and underline boxes from the final positions.
 * Glyphs, characters and break flags share one index, so a glyph is kept for every character,
 * drawn or not.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {
namespace {

// Line breaks are not included; the callers test for them separately. A no-break space is not
// either, so it counts towards a line's width.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Both are fractions of the font size: at size 50 the underline's top lies 6 below the baseline
// and it is 3 thick.
constexpr float kUnderlineOffset = -0.12f;
constexpr float kUnderlineThickness = 0.06f;

}  // namespace

// Keeps the sprite's aspect at a fixed height: a 64 by 32 sprite at size 20 is 40 wide. Without a
// sheet, with an index past its end or with a sprite of no height, the result is a square. The
// caller makes sure run.sprite is not negative.
float TextLayout::SpriteWidth(const RichTextRun& run, float size, const TextLayoutSettings& settings) const {
    const float height = kSpriteHeight * size;
    if (settings.sprites && run.sprite < static_cast<int>(settings.sprites->sprites.size())) {
        const Sprite& sprite = *settings.sprites->sprites[static_cast<std::size_t>(run.sprite)];
        if (sprite.rect.height > 0) return height * sprite.rect.width / sprite.rect.height;
    }
    return height;
}

void TextLayout::Build(const RichTextDocument& document, const TextLayoutSettings& settings) {
    _glyphs.clear();
    _lines.clear();
    _links.clear();
    _underlines.clear();
    _size = {0, 0};
    _truncated = 0;
    // A font is required, even for empty text.
    const Font& font = *settings.font;
    const std::u32string& text = document.text;
    const auto count = static_cast<std::uint32_t>(text.size());
    // Empty text has no lines and a size of zero, not one blank line.
    if (count == 0) return;
    _glyphs.resize(count);

    // The small tolerance absorbs rounding, so text in a box of exactly its measured width does
    // not wrap.
    const float maxWidth = settings.wrap && settings.width > 0 ? settings.width + 0.001f
                                                               : std::numeric_limits<float>::infinity();
    // The break opportunities are found once a line is too wide: a text that fits never needs them.
    bool breaksFound = false;
    std::uint32_t lineStart = 0;
    std::uint32_t breakAt = 0;  // where the current line may end, when greater than lineStart
    float pen = 0;
    char32_t previous = 0;
    float previousSize = 0;
    std::size_t runIndex = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        while (runIndex + 1 < document.runs.size() && i >= document.runs[runIndex].end) ++runIndex;
        // Runs must be in text order, since the index only moves forward; characters past the last
        // end stay with the last run.
        const RichTextRun& run = document.runs[runIndex];
        const char32_t c = text[i];
        LaidOutGlyph& glyph = _glyphs[i];
        glyph.character = c;
        glyph.run = static_cast<std::uint32_t>(runIndex);
        glyph.size = run.size > 0 ? run.size : settings.fontSize;
        if (c == U'\n') {
            glyph.origin.x = pen;
            glyph.advance = 0;
            glyph.visible = false;
            // The line break belongs to the line it ends. For "a\n" this closes characters 0 to 1,
            // and the final EndLine then adds an empty second line.
            EndLine(lineStart, i + 1, settings);
            lineStart = i + 1;
            breakAt = 0;
            pen = 0;
            previous = 0;
            continue;
        }
        const bool space = IsSpace(c);
        float advance;
        bool outline = true;
        float kerning = 0;
        if (run.sprite >= 0) {
            advance = SpriteWidth(run, glyph.size, settings);
        } else {
            // A tab is measured as four spaces, with no tab stops: its width does not depend on
            // where it begins.
            const char32_t shown = c == U'\t' ? U' ' : c;
            const GlyphMetrics& metrics = font.Glyph(shown);
            advance = metrics.advance * glyph.size * (c == U'\t' ? 4.0f : 1.0f);
            outline = metrics.xMax > metrics.xMin;
            // Kerning is scaled by one font size, so it applies only between neighbours of equal
            // size.
            if (previous != 0 && previousSize == glyph.size)
                kerning = font.Kerning(previous, shown) * glyph.size;
        }
        if (breaksFound && _breaks[i] && i > lineStart) breakAt = i;
        // Spaces hang past the edge: a line never breaks before one.
        if (!space && pen + kerning + advance > maxWidth && i > lineStart) {
            if (!breaksFound) {
                LineBreaker& breaker = settings.lineBreaker ? *settings.lineBreaker : LineBreaker::Default();
                breaker.FindBreaks(text, _breaks);
                breaksFound = true;
                // Until now no breaks were recorded, so the latest one on this line is searched
                // for backwards. Later lines track it as they go.
                for (std::uint32_t j = i; j > lineStart && breakAt == 0; --j) {
                    if (_breaks[j]) breakAt = j;
                }
            }
            // With characters 10 wide and a limit of 55, "aaa bbb" overflows at index 5. If the
            // break is at 4, the first line ends there, the shift is 40, the first b moves to 0
            // and the pen drops from 50 to 10.
            if (breakAt > lineStart && breakAt < i) {
                // The word begun at breakAt moves to the next line.
                EndLine(lineStart, breakAt, settings);
                const float shift = _glyphs[breakAt].origin.x;
                for (std::uint32_t j = breakAt; j < i; ++j) _glyphs[j].origin.x -= shift;
                pen -= shift;
                lineStart = breakAt;
            } else {
                // This character starts the next line: at a break before it, or inside a word wider than
                // the line. No kerning against the line before.
                EndLine(lineStart, i, settings);
                lineStart = i;
                pen = 0;
                kerning = 0;
            }
            // The old break now lies at or before the new line's start and must not be used again.
            breakAt = 0;
        }
        pen += kerning;
        glyph.origin.x = pen;
        glyph.advance = advance;
        glyph.visible = !space && outline;
        pen += advance;
        // Zero after a sprite prevents kerning between its placeholder character and the next
        // letter.
        previous = run.sprite >= 0 ? 0 : c;
        previousSize = glyph.size;
    }
    EndLine(lineStart, count, settings);
    PlaceLines(document, settings);
}

// Must run before the glyphs after the line are shifted back, as it reads x relative to this line.
// The range excludes end and may be empty.
void TextLayout::EndLine(std::uint32_t first, std::uint32_t end, const TextLayoutSettings& settings) {
    const Font& font = *settings.font;
    TextLine line;
    line.firstGlyph = first;
    line.glyphCount = end - first;
    const auto index = static_cast<std::int32_t>(_lines.size());
    float size = 0;
    for (std::uint32_t i = first; i < end; ++i) {
        LaidOutGlyph& g = _glyphs[i];
        g.line = index;
        // Trailing spaces are left out, so they affect neither right nor centre alignment; inner
        // ones are covered by the character after them.
        if (g.character != U'\n' && !IsSpace(g.character))
            line.width = std::max(line.width, g.origin.x + g.advance);
        size = std::max(size, g.size);
    }
    // An empty range at the end of the text has no glyph to take a size from and uses the default
    // size.
    if (size == 0) size = first < _glyphs.size() ? _glyphs[first].size : settings.fontSize;
    line.ascent = font.Ascent() * size;
    line.descent = font.Descent() * size;
    // Spacing scales only the distance to the next line; ascent is untouched, so the first
    // baseline stays where it is.
    line.height = font.LineHeight() * size * settings.lineSpacing;
    _lines.push_back(line);
}

void TextLayout::PlaceLines(const RichTextDocument& document, const TextLayoutSettings& settings) {
    float top = 0;
    for (TextLine& line : _lines) {
        line.top = top;
        line.baseline = top - line.ascent;
        top -= line.height;
        _size.x = std::max(_size.x, line.width);
    }
    _size.y = -top;

    float shownHeight = _size.y;
    if (settings.truncate && settings.height > 0) {
        std::size_t kept = 0;
        // A line fits if its ascent and descent do, whatever the spacing below it. With ascent 16,
        // descent -4 and line height 24, two lines fit a box of 45, though their total height is
        // 48.
        while (kept < _lines.size() && -(_lines[kept].top - (_lines[kept].ascent - _lines[kept].descent)) <=
                                           settings.height + 0.001f) {
            ++kept;
        }
        _truncated = static_cast<int>(_lines.size() - kept);
        if (kept < _lines.size()) {
            // Glyphs of dropped lines stay in the array so indices still match the text; they are
            // only hidden and never get a final position.
            for (std::size_t i = _lines[kept].firstGlyph; i < _glyphs.size(); ++i) _glyphs[i].visible = false;
            _lines.resize(kept);
        }
        shownHeight = kept == 0 ? 0 : -(_lines.back().top - _lines.back().height);
    }

    const float halign = HorizontalAlignment(settings.alignment);
    // A 48 high text in a box of 100 moves down 26 for the middle row and 52 for the lower. Text
    // taller than the box gives a negative value and moves up.
    const float down = settings.height > 0 || settings.width > 0
                           ? (settings.height - shownHeight) * VerticalAlignment(settings.alignment)
                           : 0;
    for (TextLine& line : _lines) {
        line.x = settings.width > 0 ? (settings.width - line.width) * halign : 0;
        line.top -= down;
        line.baseline -= down;
        for (std::uint32_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            _glyphs[i].origin.x += line.x;
            _glyphs[i].origin.y = line.baseline;
        }
    }

    // Boxes of links and underlines, one per line and stretch.
    for (const TextLine& line : _lines) {
        const std::uint32_t end = line.firstGlyph + line.glyphCount;
        // Neighbouring runs with the same link share a box, so a change of style inside a link
        // does not split it; a link that wraps gets one box per line.
        for (std::uint32_t i = line.firstGlyph; i < end;) {
            const RichTextRun& run = document.runs[_glyphs[i].run];
            std::uint32_t j = i + 1;
            if (run.link >= 0) {
                while (j < end && document.runs[_glyphs[j].run].link == run.link) ++j;
                const float x0 = _glyphs[i].origin.x;
                const float x1 = _glyphs[j - 1].origin.x + _glyphs[j - 1].advance;
                _links.push_back(
                    {run.link, Rect(x0, line.baseline + line.descent, x1 - x0, line.ascent - line.descent)});
            }
            i = j;
        }
        for (std::uint32_t i = line.firstGlyph; i < end;) {
            if (!document.runs[_glyphs[i].run].underline || _glyphs[i].character == U'\n') {
                ++i;
                continue;
            }
            std::uint32_t j = i + 1;
            while (j < end && document.runs[_glyphs[j].run].underline && _glyphs[j].character != U'\n') ++j;
            // Spaces at the end of a stretch are not underlined, and a stretch of spaces alone
            // gets no box.
            std::uint32_t last = j;
            while (last > i && IsSpace(_glyphs[last - 1].character)) --last;
            if (last > i) {
                float size = 0;
                // The largest size in the stretch sets one offset and thickness, so the underline
                // does not step where sizes change.
                for (std::uint32_t k = i; k < last; ++k) size = std::max(size, _glyphs[k].size);
                const float x0 = _glyphs[i].origin.x;
                const float x1 = _glyphs[last - 1].origin.x + _glyphs[last - 1].advance;
                const float y = line.baseline + kUnderlineOffset * size;
                _underlines.push_back(
                    {static_cast<int>(_glyphs[i].run),
                     Rect(x0, y - kUnderlineThickness * size, x1 - x0, kUnderlineThickness * size)});
            }
            i = j;
        }
    }
}

int TextLayout::LinkAt(const Vector2& point) const {
    for (const TextSpanBox& box : _links) {
        if (box.rect.Contains(point)) return box.index;
    }
    return -1;
}

}  // namespace engine
