#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/serialization/EnumNames.h"

namespace game {

// Cached values and names of enumerations declared with ENGINE_ENUM_NAMES, so that loops and
// texts built often allocate nothing after the first call. Main thread only. The shared utilities know
// no feature's enumeration: the values of one are GetEnumValues<RarityType>() and so on, and what is
// particular to one lives beside it (PartTierExtensions).
class EnumExtensions {
public:
    // Every declared value, sorted by value read as unsigned (so -1 comes last). The same array
    // every time; callers must not change it.
    template <engine::HasEnumNames TEnum>
    static const std::vector<TEnum>& GetEnumValues() {
        return EnumCache<TEnum>();
    }

    // The declared name (its decimal number when none is declared), made once per value; the same
    // text instance every time.
    template <engine::HasEnumNames TEnum>
    static const std::string& ToStringCached(TEnum value) {
        auto& names = EnumStrings<TEnum>();
        const auto key = static_cast<std::underlying_type_t<TEnum>>(value);
        if (const auto found = names.find(key); found != names.end()) return found->second;
        return names.emplace(key, engine::EnumToString(value)).first->second;
    }

private:
    // The sorted values of one enumeration, made on first request.
    template <class TEnum>
    static const std::vector<TEnum>& EnumCache() {
        static const std::vector<TEnum> values = [] {
            const auto declared = engine::EnumValues<TEnum>();
            std::vector<TEnum> sorted(declared.begin(), declared.end());
            using Unsigned = std::make_unsigned_t<std::underlying_type_t<TEnum>>;
            std::sort(sorted.begin(), sorted.end(),
                      [](TEnum a, TEnum b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
            return sorted;
        }();
        return values;
    }

    // The names of one enumeration by value, filled on first request per value.
    template <class TEnum>
    static std::unordered_map<std::underlying_type_t<TEnum>, std::string>& EnumStrings() {
        static std::unordered_map<std::underlying_type_t<TEnum>, std::string> names;
        return names;
    }
};

}  // namespace game
