/*
 * Turns UTF-8 text with markup into code points plus runs that each cover neighbouring characters
 * of one look. Parse empties the output and the calling thread's stacks of open tags, then
 * Parser::Run walks the text from left to right. Plain characters go through Append, which stamps
 * them with the look on top of the stacks; tags go through SplitTag to Apply or Close, which push
 * and pop those stacks. A style tag feeds the style's own markup back into Run on the same parser,
 * so tags opened there stay in force for the text that follows.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/detail/MissingReport.h"

namespace engine {
namespace {

// Counted from '<' up to but not including '>', so a tag's body may have up to 255 bytes. Anything
// longer is plain text.
constexpr std::size_t kMaxTagLength = 256;
// Style texts may hold style tags themselves; this bounds how deeply Run re-enters itself.
constexpr int kMaxStyleDepth = 8;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `lower` has to be in lower case already, since only `text` is folded. Folding covers ASCII
// letters alone.
bool EqualsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != lower[i]) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return U'\uFFFD';
    }
    // Each further byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC. A byte
    // that does not continue the sequence is left unread, so E2 82 41 gives U+FFFD and then 'A'.
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // The smallest code point that needs each length. Longer spellings of smaller ones are
    // refused: C1 81 would give 0x41, which is below 0x80. Surrogates are no characters in UTF-8
    // either.
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
    return cp;
}

std::optional<Color> ParseColorValue(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        // Only '#' with six or eight digits passes, so a short form such as #FFF leaves its tag as
        // text.
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        return Color::TryParseHex(value);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const Named& named : kNames) {
        if (EqualsLower(value, named.name)) return named.color;
    }
    return std::nullopt;
}

// Accepts an optional "px" in either case: "25px" gives 25. The number must use up the whole
// value, so "25pt" fails, and so does a bare "px".
std::optional<float> ParseNumber(std::string_view value) {
    if (value.size() > 2 && EqualsLower(value.substr(value.size() - 2), "px")) value.remove_suffix(2);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

std::optional<int> ParseIndex(std::string_view value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Negative numbers are refused because a negative sprite in a run means that it has none.
    if (error != std::errc() || end != value.data() + value.size() || number < 0) return std::nullopt;
    return number;
}

// The parts of one tag's text (between '<' and '>').
struct Tag {
    bool closing = false;
    std::string_view name;
    bool hasValue = false;
    std::string_view value;
};

// Splits a body such as color = "red" into name and value. The views in the result point into
// `body`, so they last only as long as the text being parsed. Whether the name is known is left to
// Apply and Close.
std::optional<Tag> SplitTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::size_t n = 0;
    while (n < body.size() && ((body[n] >= 'a' && body[n] <= 'z') || (body[n] >= 'A' && body[n] <= 'Z'))) ++n;
    if (n == 0) return std::nullopt;
    tag.name = body.substr(0, n);
    std::string_view rest = Trim(body.substr(n));
    if (rest.empty()) return tag;
    // After the letters of the name only a value may follow, so "br/" or "u2" is not a tag.
    if (rest.front() != '=') return std::nullopt;
    rest = Trim(rest.substr(1));
    tag.hasValue = true;
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        // The value ends at the next quote of the same kind, so the other kind may stand inside
        // it. Only blanks may come after the closing quote.
        const char quote = rest.front();
        const std::size_t close = rest.find(quote, 1);
        if (close == std::string_view::npos || !Trim(rest.substr(close + 1)).empty()) return std::nullopt;
        tag.value = rest.substr(1, close - 1);
    } else {
        if (rest.find_first_of(" \t\"'") != std::string_view::npos) return std::nullopt;
        tag.value = rest;
    }
    return tag;
}

// The tags open at a point of the text, innermost last.
struct OpenTags {
    struct Style {
        const TextStyle* style;  // null: a style the sheet lacks
    };

    // One stack for each kind of tag lets kinds overlap: if a colour opens, then a size, and the
    // colour closes first, the text after it still has the size.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
    std::vector<Style> styles;

    void Clear() {
        colors.clear();
        sizes.clear();
        links.clear();
        styles.clear();
    }
};

class Parser {
public:
    Parser(const RichTextParser::Options& options, RichTextDocument& out, OpenTags& open)
        : _options(options),
          _out(out),
          _colors(open.colors),
          _sizes(open.sizes),
          _links(open.links),
          _styles(open.styles) {}

    // `depth` is 0 for the caller's text and one more for each style text being read inside
    // another. Nested calls share the output and the open tags.
    void Run(std::string_view text, int depth) {
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '<' && _options.richText) {
                // The first '>' ends the tag even inside quotes, so a value cannot contain one.
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && close - i <= kMaxTagLength &&
                    Apply(text.substr(i + 1, close - i - 1), depth)) {
                    i = close + 1;
                    continue;
                }
                // Only the '<' is given up as text, and reading resumes right behind it. A stray
                // '<' ahead of a real tag is thus refused together with everything up to that
                // tag's '>', and the real tag is still found on its own afterwards.
                Append('<');
                ++i;
                continue;
            }
            if (c == '\\' && _options.richText && i + 1 < text.size() && text[i + 1] == 'n') {
                Append('\n');
                i += 2;
                continue;
            }
            Append(DecodeUtf8(text, i));
        }
    }

private:
    // Leaves begin, end and sprite for Append to fill in.
    RichTextRun Current() const {
        RichTextRun run;
        if (!_colors.empty()) {
            run.hasColor = true;
            run.color = _colors.back();
        }
        run.size = _sizes.empty() ? 0 : _sizes.back();
        run.underline = _underline > 0;
        run.link = _links.empty() ? -1 : _links.back();
        return run;
    }

    void Append(char32_t c, int sprite = -1) {
        RichTextRun look = Current();
        look.sprite = sprite;
        const auto at = static_cast<std::uint32_t>(_out.text.size());
        _out.text.push_back(c);
        // Extends the last run when the look is unchanged, so a tag opened and closed around
        // nothing does not split a run. Sprites never merge, as SameLook refuses them: two equal
        // sprites side by side make two runs.
        if (!_out.runs.empty() && _out.runs.back().end == at && _out.runs.back().SameLook(look)) {
            _out.runs.back().end = at + 1;
            return;
        }
        look.begin = at;
        look.end = at + 1;
        _out.runs.push_back(look);
    }

    // Applies the tag `body`; false when it is not a tag this parser knows how to apply.
    bool Apply(std::string_view body, int depth) {
        const std::optional<Tag> parsed = SplitTag(body);
        if (!parsed) return false;
        const Tag& tag = *parsed;
        if (tag.closing) return Close(tag, depth);
        if (EqualsLower(tag.name, "color")) {
            if (!tag.hasValue) return false;
            const auto color = ParseColorValue(tag.value);
            if (!color) return false;
            _colors.push_back(*color);
            return true;
        }
        if (EqualsLower(tag.name, "size")) {
            if (!tag.hasValue) return false;
            const auto size = ParseNumber(tag.value);
            // Zero has to be refused, because a run's size of 0 stands for the text's own size.
            if (!size || *size <= 0 || *size > 1000) return false;
            _sizes.push_back(*size);
            return true;
        }
        if (EqualsLower(tag.name, "u")) {
            if (tag.hasValue) return false;
            ++_underline;
            return true;
        }
        if (EqualsLower(tag.name, "link")) {
            if (!tag.hasValue) return false;
            // The index is taken before the id is added, so the first link gets 0. Closing a link
            // pops only this stack; the id stays in the document for the runs that refer to it.
            _links.push_back(static_cast<int>(_out.links.size()));
            _out.links.emplace_back(tag.value);
            return true;
        }
        if (EqualsLower(tag.name, "br")) {
            if (tag.hasValue) return false;
            Append('\n');
            return true;
        }
        if (EqualsLower(tag.name, "sprite")) {
            if (!tag.hasValue) return false;
            const auto index = ParseIndex(tag.value);
            if (!index) return false;
            Append(RichTextParser::kObjectCharacter, *index);
            return true;
        }
        if (EqualsLower(tag.name, "style")) {
            // At depth 8 other tags still work but style tags do not. A style whose opening text
            // names itself therefore stops after eight expansions, with the innermost tag left as
            // text.
            if (!tag.hasValue || tag.value.empty() || depth >= kMaxStyleDepth) return false;
            const TextStyle* style = _options.styles ? _options.styles->Find(tag.value) : nullptr;
            if (!style && _options.missing)
                _options.missing->Report("text style", tag.value, "its text is unstyled");
            // Pushed even when null, so that the matching closing tag finds its entry and is not
            // shown as text or taken for an outer style's end. It goes on before the opening text
            // runs, so styles opened in there lie above it.
            _styles.push_back({style});
            if (style) Run(style->opening, depth + 1);
            return true;
        }
        return false;
    }

    bool Close(const Tag& tag, int depth) {
        if (EqualsLower(tag.name, "color")) return Pop(_colors);
        if (EqualsLower(tag.name, "size")) return Pop(_sizes);
        if (EqualsLower(tag.name, "link")) return Pop(_links);
        if (EqualsLower(tag.name, "u")) {
            if (_underline == 0) return false;
            --_underline;
            return true;
        }
        if (EqualsLower(tag.name, "style")) {
            if (_styles.empty() || depth >= kMaxStyleDepth) return false;
            const TextStyle* style = _styles.back().style;
            // Popped before the closing text runs, so a closing style tag in that text ends the
            // next outer style and not this one again.
            _styles.pop_back();
            if (style) Run(style->closing, depth + 1);
            return true;
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    const RichTextParser::Options& _options;
    RichTextDocument& _out;
    std::vector<Color>& _colors;
    std::vector<float>& _sizes;
    std::vector<int>& _links;
    std::vector<OpenTags::Style>& _styles;
    // Underlines have no value to remember, so a count of the open ones does. It starts at 0 with
    // each Parser, unlike the stacks.
    int _underline = 0;
};

}  // namespace

void RichTextParser::Parse(std::string_view text, const Options& options, RichTextDocument& out) {
    out.Clear();
    // Room for the characters at once (the markup's bytes are at least as many), doubling when it grows.
    if (out.text.capacity() < text.size()) out.text.reserve(std::max(text.size(), 2 * out.text.capacity()));
    // Kept from one text to the next, so that parsing markup again allocates nothing.
    thread_local OpenTags open;
    // Tags left unclosed by the previous text are still on the stacks and would style this one.
    open.Clear();
    Parser parser(options, out, open);
    parser.Run(text, 0);
}

}  // namespace engine
