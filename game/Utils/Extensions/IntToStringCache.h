#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/Utils/Decimal.h"

namespace game {

// Memoised number texts for counters and labels that are rewritten often, kept per number culture so
// that a change of the current culture never hands out a text of the previous one. The caches only
// grow; the returned texts stay valid for the whole process. Main thread only.
class IntToStringCache {
public:
    // The plain text in the current culture (0 to 100 are ready from the start).
    static const std::string& GetString(const Decimal& value);
    // FormatExtensions::Prettify(value) without flags.
    static const std::string& GetPretty(const Decimal& value);
    // The composite format filled with the value.
    static const std::string& GetFormatted(std::string_view format, const Decimal& value);

private:
    struct FormatKeyHash {
        std::size_t operator()(const std::pair<std::string, Decimal>& key) const {
            return std::hash<std::string>{}(key.first) * 31 + key.second.Hash();
        }
    };
    struct Caches {
        std::unordered_map<Decimal, std::string> plain;
        std::unordered_map<Decimal, std::string> prettified;
        std::unordered_map<std::pair<std::string, Decimal>, std::string, FormatKeyHash> formatted;
    };
    // The caches of the current culture.
    static Caches& Current();
};

// Memoised two-decimal texts of floats, always with a point ("1.50"), per number culture as above.
class FloatToStringCache {
public:
    static const std::string& GetString(float value);

private:
    static std::unordered_map<float, std::string>& Cache();
};

}  // namespace game
