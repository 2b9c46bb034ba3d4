#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a line of text may end, by the line-breaking rules of a language (ICU's line break iterator):
// after the spaces between words and after hyphens; between the characters of the scripts written
// without spaces (Chinese, Japanese), with the characters that may not start or end a line kept with
// their neighbours; at the word boundaries of a dictionary for Thai, Lao, Khmer and Burmese. An inline
// object (U+FFFC, a sprite of rich text) stays with the word it touches. Keeps its buffers: finding the
// breaks of a text no longer than an earlier one allocates nothing, dictionary scripts aside. One
// thread at a time.
class LineBreaker {
public:
    // `locale`: an ICU locale name ("en", "ja", "zh_TW", "th"); empty for the rules common to all
    // languages. A name ICU has no data for gets those rules too (ICU's own fallback).
    explicit LineBreaker(std::string_view locale = {});
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    const std::string& Locale() const { return _locale; }

    // Fills `breaks` with one entry per character: 1 when a line may end before that character (never
    // before the first), else 0.
    void FindBreaks(std::u32string_view text, std::vector<std::uint8_t>& breaks);

    // The breaker of the common rules for layouts that name none: one per thread.
    static LineBreaker& Default();

private:
    struct Impl;
    std::string _locale;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
