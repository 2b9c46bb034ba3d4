#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/serialization/Json.h"

namespace game {

// A tolerant read of JSON texts that come from the game server (mail contents, reward parameters).
class JsonUtils {
public:
    // Reads `data` into `result`; true when the read met no error. The text is read as it is; a text
    // that is itself a JSON string (JSON sent as a quoted, escaped text) is read from the string's
    // content, and so is a text whose quotes arrive escaped without the outer quotes, which is not
    // JSON by itself. When the JSON does not fit T the result holds what was read before the misfit;
    // when the text is not JSON it is T's default. Never throws: an empty text or any other failure is
    // logged as an exception and gives false with T's default.
    template <class T>
    static bool TrySerializeFromJson(std::string_view data, T& result) {
        try {
            std::optional<engine::JsonDocument> document = ParseServerText(data);
            result = T{};
            if (!document) return false;
            try {
                engine::ReadJson(document->Root(), result);
            } catch (const engine::JsonException&) {
                return false;
            }
            return true;
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            result = T{};
            return false;
        }
    }

private:
    // The document of a server text as described above, or nothing when it is not JSON. Throws
    // ArgumentNullException for an empty text.
    static std::optional<engine::JsonDocument> ParseServerText(std::string_view data);
};

}  // namespace game
