/*
 * Maps a zero-based stat index to the one-based value fields, so index 2 reads StatValue3; a
 * negative index or one above 3 throws instead of yielding 0.
 */
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeProgressionConfig.h"

#include "engine/core/Exceptions.h"

namespace game {

float GoldenUpgradeProgressionConfig::GetStatValue(std::int32_t index) const {
    switch (index) {
        case 0:
            return StatValue1;
        case 1:
            return StatValue2;
        case 2:
            return StatValue3;
        case 3:
            return StatValue4;
        default:
            throw engine::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'index')");
    }
}

}  // namespace game
