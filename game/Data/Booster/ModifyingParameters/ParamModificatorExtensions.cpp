/*
 * Picks the description pattern for a modifier in two steps: the target and direction select an
 * even-numbered base pattern, then WithConditions moves to its conditional twin when needed.
 */
#include "game/Data/Booster/ModifyingParameters/ParamModificatorExtensions.h"

#include <cstdint>

namespace game {
namespace {

// Bit 0 of every pattern is "with conditions".
ParamModificatorFormat WithConditions(ParamModificatorFormat format, bool hasConditions) {
    // Relies on each base pattern being even and its conditional form being the next number: To_
    // is 2, and 2 | 1 = 3 is To_If_. A new pattern must be added as such a pair.
    return static_cast<ParamModificatorFormat>(static_cast<std::int32_t>(format) | (hasConditions ? 1 : 0));
}

}  // namespace

ParamModificatorFormat ParamModificatorExtensions::GetFormatTypeWithValue(bool hasItems, bool thisItem,
                                                                          bool hasConditions) {
    if (hasItems) return WithConditions(ParamModificatorFormat::To_, hasConditions);
    // Reached only without a weapon list; with conditions 4 | 1 = 5 gives ToThisItemIf_.
    if (thisItem) return WithConditions(ParamModificatorFormat::ToThisItem, hasConditions);
    return WithConditions(ParamModificatorFormat::ValueOnly, hasConditions);
}

ParamModificatorFormat ParamModificatorExtensions::GetFormatTypeWithNoValue(bool hasItems,
                                                                            bool hasConditions) {
    return WithConditions(hasItems ? ParamModificatorFormat::NoValue_To_ : ParamModificatorFormat::NoValue,
                          hasConditions);
}

ParamModificatorFormat ParamModificatorExtensions::GetFormatTypeWithNoValue(bool hasItems, bool hasConditions,
                                                                            bool increase) {
    if (increase) {
        // For example, weapons and conditions together give 12 | 1 = 13, NoValue_To_If_increase.
        return WithConditions(
            hasItems ? ParamModificatorFormat::NoValue_To_increase : ParamModificatorFormat::NoValue_increase,
            hasConditions);
    }
    return WithConditions(
        hasItems ? ParamModificatorFormat::NoValue_To_decrease : ParamModificatorFormat::NoValue_decrease,
        hasConditions);
}

}  // namespace game
