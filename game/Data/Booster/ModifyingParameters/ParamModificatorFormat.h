#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The description pattern of a parameter modifier; its text is the localised text of
// "ParamModificatorFormat_<member>". Bit 0 means with conditions. Patterns 0 to 5 take four values (the
// value text, the parameter's name, the weapons text, the conditions text), 6 to 17 three (the
// parameter's name, the weapons text, the conditions text).
enum class ParamModificatorFormat : std::int32_t {
    ValueOnly = 0,
    ValueIf_ = 1,
    To_ = 2,
    To_If_ = 3,
    ToThisItem = 4,
    ToThisItemIf_ = 5,
    NoValue = 6,
    NoValue_If_ = 7,
    NoValue_To_ = 8,
    NoValue_To_If_ = 9,
    NoValue_increase = 10,
    NoValue_If_increase = 11,
    NoValue_To_increase = 12,
    NoValue_To_If_increase = 13,
    NoValue_decrease = 14,
    NoValue_If_decrease = 15,
    NoValue_To_decrease = 16,
    NoValue_To_If_decrease = 17,
};
ENGINE_ENUM_NAMES(ParamModificatorFormat, ValueOnly, ValueIf_, To_, To_If_, ToThisItem, ToThisItemIf_,
                  NoValue, NoValue_If_, NoValue_To_, NoValue_To_If_, NoValue_increase, NoValue_If_increase,
                  NoValue_To_increase, NoValue_To_If_increase, NoValue_decrease, NoValue_If_decrease,
                  NoValue_To_decrease, NoValue_To_If_decrease)

}  // namespace game
