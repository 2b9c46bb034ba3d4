/*
 * Marks the characters of a UTF-32 text before which a line may break, using the ICU line rules of
 * a locale. FindBreaks rewrites the text as UTF-16, lets the iterator walk it and maps each
 * boundary back to a character index. The iterator and buffers are kept between calls, so one
 * instance serves one call at a time.
 */
#include "engine/ui/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include "engine/core/Exceptions.h"
#include "engine/ui/RichText.h"

namespace engine {

struct LineBreaker::Impl {
    std::unique_ptr<icu::BreakIterator> iterator;
    // The text in UTF-16, as ICU reads it, and the character each of its units belongs to.
    std::u16string utf16;
    std::vector<std::uint32_t> characterOf;
};

LineBreaker::LineBreaker(std::string_view locale) : _locale(locale), _impl(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where = _locale.empty() ? icu::Locale::getRoot() : icu::Locale(_locale.c_str());
    _impl->iterator.reset(icu::BreakIterator::createLineInstance(where, status));
    if (U_FAILURE(status) || !_impl->iterator) {
        throw InvalidOperationException("No line break rules for the locale \"" + _locale +
                                        "\": " + u_errorName(status));
    }
}

LineBreaker::~LineBreaker() = default;

void LineBreaker::FindBreaks(std::u32string_view text, std::vector<std::uint8_t>& breaks) {
    breaks.assign(text.size(), 0);
    // A break needs a character on each side, so shorter texts have none.
    if (text.size() < 2) return;
    Impl& impl = *_impl;
    impl.utf16.clear();
    impl.characterOf.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // An inline object reads as a letter: it stays with the word it touches.
        if (c == RichTextParser::kObjectCharacter) c = U'A';
        // Surrogates and values beyond Unicode become the replacement character, which keeps the
        // UTF-16 well formed.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        const auto index = static_cast<std::uint32_t>(i);
        if (c >= 0x10000) {
            // U+1F600 gives v = 0xF600 and the pair D83D DE00; both units map to the same
            // character.
            const char32_t v = c - 0x10000;
            impl.utf16.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            impl.utf16.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
            impl.characterOf.push_back(index);
            impl.characterOf.push_back(index);
        } else {
            impl.utf16.push_back(static_cast<char16_t>(c));
            impl.characterOf.push_back(index);
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    // The UText points into utf16 without copying it, so the buffer must not change until the walk
    // ends.
    utext_openUChars(&utext, reinterpret_cast<const UChar*>(impl.utf16.data()),
                     static_cast<int64_t>(impl.utf16.size()), &status);
    impl.iterator->setText(&utext, status);
    if (U_FAILURE(status)) {
        utext_close(&utext);
        // On failure the flags stay all zero.
        return;
    }
    const auto length = static_cast<std::int32_t>(impl.utf16.size());
    impl.iterator->first();
    for (std::int32_t at = impl.iterator->next(); at != icu::BreakIterator::DONE && at < length;
         at = impl.iterator->next()) {
        // For "ab cd" the boundaries are 3 and 5: breaks[3] is set, while 5 is the end of the text
        // and has no entry.
        if (at > 0) breaks[impl.characterOf[static_cast<std::size_t>(at)]] = 1;
    }
    utext_close(&utext);
}

LineBreaker& LineBreaker::Default() {
    // One per thread, since FindBreaks overwrites the instance's buffers.
    thread_local LineBreaker breaker;
    return breaker;
}

}  // namespace engine
