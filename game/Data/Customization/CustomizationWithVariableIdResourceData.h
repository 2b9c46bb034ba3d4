#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Customization/CustomizationResourceData.h"

namespace game {

// A cosmetic reward whose cosmetic id is built from a composite format: with a leaderboard's type, tier
// and place ("{0}", "{1}", "{2}") for a leaderboard prize, or with an event's id ("{0}") for a limited
// event's prize.
class CustomizationWithVariableIdResourceData final : public CustomizationResourceData {
public:
    static constexpr std::string_view TypeName = "Data.Customization.CustomizationWithVariableIdResourceData";

    std::string _format;

    // Throws FormatException for a malformed format or an item past the given values.
    std::string GetFormattedId(std::string_view text, std::string_view tier, std::int32_t place) const;
    template <class TTier>
    requires std::is_enum_v<TTier> std::string GetFormattedId(std::string_view text, TTier tier,
                                                              std::int32_t place)
    const { return GetFormattedId(text, engine::EnumName(tier), place); }
    std::string GetFormattedId(std::string_view text) const;

    template <class V>
    void Visit(V& v) {
        CustomizationResourceData::Visit(v);
        v("_format", _format);
    }
};

}  // namespace game
