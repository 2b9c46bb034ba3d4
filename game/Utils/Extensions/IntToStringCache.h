#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/Utils/Decimal.h"

namespace game {

// Memoised number texts for counters and labels that are rewritten often. The caches only grow;
// the returned texts stay valid for the whole process. Main thread only.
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
    static std::unordered_map<Decimal, std::string>& Cache();
    static std::unordered_map<Decimal, std::string>& Prettified();
    static std::unordered_map<std::pair<std::string, Decimal>, std::string, FormatKeyHash>& Format();
};

// Memoised two-decimal texts of floats, always with a point ("1.50").
class FloatToStringCache {
public:
    static const std::string& GetString(float value);

private:
    static std::unordered_map<float, std::string>& Cache();
};

}  // namespace game
