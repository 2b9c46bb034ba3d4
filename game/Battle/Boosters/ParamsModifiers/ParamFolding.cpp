/*
 * Applies one modifier to the value in place, switching on its kind; a kind outside the four
 * throws before the value is touched.
 */
#include "game/Battle/Boosters/ParamsModifiers/ParamFolding.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void ParamFolding::Process(float modifier, ModificatorType kind, float& value) {
    switch (kind) {
        case ModificatorType::Abs:
            value = value + modifier;
            return;
        case ModificatorType::Pct:
        case ModificatorType::PctStack:
            // Works on the current value, so repeated calls compound: 100 with 0.5 twice gives
            // 150, then 225.
            value = value + value * modifier;
            return;
        case ModificatorType::InversePlus:
            value = value / (modifier + 1);
            return;
    }
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'modificatorType') Actual value "
        "was " +
        std::to_string(static_cast<int>(kind)) + ".");
}

}  // namespace game
