#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Data/Mail/MailPart.h"

namespace game {

// The texts of a mail, carried as JSON text in the mail's Message: per part, a text per language code
// ("en", "ru", ... as the language names).
struct MailContent {
    using Texts = std::map<std::string, std::string, std::less<>>;

    std::optional<Texts> MessageHeader;
    std::optional<Texts> MessageText;
    std::optional<Texts> Author;

    // The part's text in `language`; English when that is missing or empty; else the empty text.
    // Throws ArgumentOutOfRangeException for a part outside the enumeration.
    const std::string& GetTextFor(MailPart part, std::string_view language) const;

    // Reads a mail's Message with the tolerant server-text reader (backslashes are dropped before
    // parsing, so texts carry no escapes). False, with `content` empty, when it does not parse.
    static bool TryParse(std::string_view text, MailContent& content);

    template <class V>
    void Visit(V& v) {
        v("MessageHeader", MessageHeader);
        v("MessageText", MessageText);
        v("Author", Author);
    }
};

}  // namespace game
