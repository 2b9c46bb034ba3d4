/*
 * Turns a waves count into an index into _levels and reads that level's part range.
 * GetLevelForWaves does the choosing and GetDropPartsCountByWave builds on it, so both follow the
 * same thresholds. Validate checks what the lookup relies on: rising thresholds and one level more
 * than there are thresholds.
 */
#include "game/Data/LootBox/WaveLootBoxConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

std::int32_t WaveLootBoxConfig::GetLevelForWaves(std::int32_t wavesCount) const {
    for (std::size_t i = 0; i < MaxWavesPerLevel.size(); ++i) {
        // The first match wins and the threshold itself is included: with thresholds 10 and 20, 10
        // waves give level 0, 11 give level 1, and 21 fall through to level 2.
        if (MaxWavesPerLevel[i] >= wavesCount) return static_cast<std::int32_t>(i);
    }
    return static_cast<std::int32_t>(MaxWavesPerLevel.size());
}

std::pair<std::int32_t, std::int32_t> WaveLootBoxConfig::GetDropPartsCountByWave(
    std::int32_t currentWave) const {
    // The level the pulls use, so that what a screen shows is what a pull at that waves count gives.
    const std::int32_t level = GetLevelForWaves(currentWave);
    // The level can equal the number of thresholds, which is a valid index only if _levels has
    // that one extra entry.
    if (level < 0 || static_cast<std::size_t>(level) >= _levels.size()) {
        throw engine::InvalidOperationException("Loot box " + Name() + " has no level " +
                                                std::to_string(level));
    }
    const IntPair& parts = _levels[static_cast<std::size_t>(level)].Parts;
    return {parts.x, parts.y};
}

void WaveLootBoxConfig::Validate() const {
    const std::string where = "Loot box " + Name() + ": ";
    if (MaxWavesPerLevel.empty())
        throw engine::InvalidOperationException(where + "MaxWavesPerLevel is empty");
    for (std::size_t i = 1; i < MaxWavesPerLevel.size(); ++i) {
        // Equal neighbours are refused too: with 10 and 10 the search would stop at the first, and
        // level 1 could not be reached.
        if (MaxWavesPerLevel[i] <= MaxWavesPerLevel[i - 1]) {
            throw engine::InvalidOperationException(where + "MaxWavesPerLevel[" + std::to_string(i) +
                                                    "] is " + std::to_string(MaxWavesPerLevel[i]) +
                                                    ", not above the threshold before it (" +
                                                    std::to_string(MaxWavesPerLevel[i - 1]) + ")");
        }
    }
    if (_levels.size() != MaxWavesPerLevel.size() + 1) {
        throw engine::InvalidOperationException(
            where + "Levels holds " + std::to_string(_levels.size()) + " levels for " +
            std::to_string(MaxWavesPerLevel.size()) +
            " MaxWavesPerLevel thresholds; it needs one level more than thresholds");
    }
    ValidateLevels();
}

}  // namespace game
