#pragma once

#include "game/Data/Booster/ModifyingParameters/ParamModificatorFormat.h"

namespace game {

// Which description pattern a parameter modifier takes.
class ParamModificatorExtensions {
public:
    // With a value: for a list of weapons (hasItems wins), for the item carrying the effect, or plain;
    // each with or without conditions.
    static ParamModificatorFormat GetFormatTypeWithValue(bool hasItems, bool thisItem, bool hasConditions);
    // Without a value: for a list of weapons or plain, with or without conditions.
    static ParamModificatorFormat GetFormatTypeWithNoValue(bool hasItems, bool hasConditions);
    // Without a value, as an increase or a decrease.
    static ParamModificatorFormat GetFormatTypeWithNoValue(bool hasItems, bool hasConditions, bool increase);
};

}  // namespace game
