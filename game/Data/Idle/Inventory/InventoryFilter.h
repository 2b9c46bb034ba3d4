#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// What the inventory's options panel chose: a part type to keep (0 to 3) or the property the parts are
// sorted by (4 to 7, or NotSelected for the default order).
enum class InventoryFilter : std::int32_t {
    NotSelected = -1,
    Type_All = 0,
    Type_Body = 1,
    Type_Weapon = 2,
    Type_Gadget = 3,
    Property_Date = 4,
    Property_Stars = 5,
    Property_Rarity = 6,
    Property_Level = 7,
};
ENGINE_ENUM_NAMES(InventoryFilter, NotSelected, Type_All, Type_Body, Type_Weapon, Type_Gadget, Property_Date,
                  Property_Stars, Property_Rarity, Property_Level)

class InventoryFilterExtensions {
public:
    // The type group (0 to 3); NotSelected and the properties are not in it.
    static constexpr bool FilterByType(InventoryFilter filter) {
        return static_cast<std::uint32_t>(filter) <= static_cast<std::uint32_t>(InventoryFilter::Type_Gadget);
    }
};

}  // namespace game
