/*
 * Builds cosmetic ids by filling the stored _format with three values or one.
 */
#include "game/Data/Customization/CustomizationWithVariableIdResourceData.h"

#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string CustomizationWithVariableIdResourceData::GetFormattedId(std::string_view text,
                                                                    std::string_view tier,
                                                                    std::int32_t place) const {
    // With "a_{0}_{1}_{2}", the values "x", "y" and 3 give "a_x_y_3".
    return StringFormat::Format(_format, {text, tier, place});
}

std::string CustomizationWithVariableIdResourceData::GetFormattedId(std::string_view text) const {
    // Only {0} can be filled here.
    return StringFormat::Format(_format, {text});
}

}  // namespace game
