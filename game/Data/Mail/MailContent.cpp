#include "game/Data/Mail/MailContent.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Utils/JsonUtils.h"

namespace game {

namespace {

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& MailContent::GetTextFor(MailPart part, std::string_view language) const {
    const std::optional<Texts>* texts = nullptr;
    switch (part) {
        case MailPart::Header:
            texts = &MessageHeader;
            break;
        case MailPart::Message:
            texts = &MessageText;
            break;
        case MailPart::Author:
            texts = &Author;
            break;
        default:
            throw engine::ArgumentOutOfRangeException("part");
    }
    if (!texts->has_value()) return Empty();
    const Texts& byLanguage = **texts;
    if (auto it = byLanguage.find(language); it != byLanguage.end() && !it->second.empty()) return it->second;
    if (auto it = byLanguage.find(std::string_view("en")); it != byLanguage.end()) return it->second;
    return Empty();
}

bool MailContent::TryParse(std::string_view text, MailContent& content) {
    // Mail texts come with every backslash dropped: the server's tools write them doubly encoded, and
    // this brings such a text back to plain JSON (a text needing a real escape cannot be carried).
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '\\') plain += c;
    content = MailContent{};
    if (plain.empty()) return false;
    return JsonUtils::TrySerializeFromJson(plain, content);
}

}  // namespace game
