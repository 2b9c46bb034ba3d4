#pragma once

#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"

namespace game {

// The arithmetic of modifiers. One modifier m on a value v: Abs v + m, Pct and PctStack v + v x m,
// InversePlus v / (m + 1). The modifiers of one parameter fold in four stages: the Abs modifiers summed
// and added, the PctStack modifiers summed and applied once, each Pct in turn, each InversePlus in turn;
// nothing is rounded between them.
class ParamFolding {
public:
    // Throws ArgumentOutOfRangeException naming the kind for a value outside the four.
    static void Process(float modifier, ModificatorType kind, float& value);
};

}  // namespace game
