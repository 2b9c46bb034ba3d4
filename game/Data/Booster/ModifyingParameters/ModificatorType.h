#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// How one modifier m combines with a value v. The modifiers of one parameter fold in a fixed order:
// every Abs summed and added, every PctStack summed and applied once, then each Pct and each
// InversePlus in turn.
enum class ModificatorType : std::int32_t {
    Abs = 0,          // v + m
    Pct = 1,          // v + v * m (0.25 is +25 %)
    InversePlus = 2,  // v / (m + 1)
    PctStack = 3,     // v + v * m, the PctStack modifiers of a parameter summed first
};
ENGINE_ENUM_NAMES(ModificatorType, Abs, Pct, InversePlus, PctStack)

}  // namespace game
