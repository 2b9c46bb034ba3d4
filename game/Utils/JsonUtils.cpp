#include "game/Utils/JsonUtils.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {
namespace {

std::optional<engine::JsonDocument> TryParse(std::string_view text) {
    try {
        return engine::JsonDocument::Parse(text, "Server text");
    } catch (const engine::JsonParseException&) {
        return std::nullopt;
    }
}

// A document whose root is a string holds JSON as text: read that text instead.
std::optional<engine::JsonDocument> Unwrapped(engine::JsonDocument document) {
    const engine::JsonValue root = document.Root();
    if (!root.IsString()) return document;
    return TryParse(root.AsString());
}

}  // namespace

std::optional<engine::JsonDocument> JsonUtils::ParseServerText(std::string_view data) {
    if (data.empty()) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'value')");
    if (std::optional<engine::JsonDocument> document = TryParse(data)) return Unwrapped(std::move(*document));
    // Escaped quotes without the outer ones: the body of a JSON string.
    if (data.find("\\\"") == std::string_view::npos) return std::nullopt;
    std::string quoted;
    quoted.reserve(data.size() + 2);
    quoted += '"';
    quoted += data;
    quoted += '"';
    std::optional<engine::JsonDocument> document = TryParse(quoted);
    if (!document || !document->Root().IsString()) return std::nullopt;
    return Unwrapped(std::move(*document));
}

}  // namespace game
