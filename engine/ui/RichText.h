#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class TextStyleSheet;
namespace detail {
class MissingReport;
}

// A stretch of characters with the same look.
struct RichTextRun {
    std::uint32_t begin = 0;  // code points [begin, end) of RichTextDocument::text
    std::uint32_t end = 0;
    Color color;
    bool hasColor = false;  // false: the text's own colour
    float size = 0;         // 0: the text's own size
    bool underline = false;
    int link = -1;    // index into RichTextDocument::links
    int sprite = -1;  // >= 0: the run is one object character showing this sprite of the sheet

    bool SameLook(const RichTextRun& other) const {
        return hasColor == other.hasColor && (!hasColor || color == other.color) && size == other.size &&
               underline == other.underline && link == other.link && sprite < 0 && other.sprite < 0;
    }
};

// The characters of a text with its markup taken out, in runs of one look, and the ids of its links.
struct RichTextDocument {
    std::u32string text;
    std::vector<RichTextRun> runs;
    std::vector<std::string> links;

    void Clear() {
        text.clear();
        runs.clear();
        links.clear();
    }
};

// Reads the markup of texts:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> (black, blue, green, orange, purple, red, white,
//   yellow) ... </color>; <size=25> ... </size>; <u> ... </u>; <link="id"> ... </link>;
//   <style="Name"> ... </style> (the named style of the style sheet); <sprite=N> (the N-th sprite of
//   the sheet); <br> and "\n" (also written as a backslash and n) for line breaks.
// Values may be quoted. Tags close in any order; an unclosed tag lasts to the end. A tag that is
// malformed, unknown, or closes nothing stays in the text as plain characters. A style that the sheet
// does not have is reported once and leaves its text unstyled. Invalid UTF-8 becomes U+FFFD.
class RichTextParser {
public:
    // Where a sprite tag stands in the text.
    static constexpr char32_t kObjectCharacter = U'\uFFFC';

    struct Options {
        // False: markup is plain text.
        bool richText = true;
        const TextStyleSheet* styles = nullptr;
        detail::MissingReport* missing = nullptr;
    };

    // Replaces `out` with the document of `text` (its buffers are reused).
    static void Parse(std::string_view text, const Options& options, RichTextDocument& out);
};

}  // namespace engine
