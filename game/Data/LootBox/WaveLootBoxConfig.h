#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data/LootBox/LeveledLootBoxConfig.h"

namespace game {

// A leveled box whose level follows the player's progress in waves: MaxWavesPerLevel[i] is the highest
// waves count level i still serves, ascending; a waves count beyond the last serves the last level, so
// there is one level more than thresholds.
class WaveLootBoxConfig final : public LeveledLootBoxConfig {
public:
    static constexpr std::string_view TypeName = "Data.LootBox.WaveLootBoxConfig";

    std::vector<LootBoxLevelData> _levels;
    std::vector<std::int32_t> MaxWavesPerLevel;

    const std::vector<LootBoxLevelData>& Levels() const override { return _levels; }
    std::vector<LootBoxLevelData>& Levels() override { return _levels; }
    // The level a waves count pulls with: the index of the first threshold at or above it, or the
    // number of thresholds past the last.
    std::int32_t GetLevelForWaves(std::int32_t wavesCount) const;
    // The (smallest, largest) part count of a pull at that waves count, by the level the pulls use.
    std::pair<std::int32_t, std::int32_t> GetDropPartsCountByWave(std::int32_t currentWave) const;
    // Throws InvalidOperationException naming the box and the field for no threshold, thresholds that do
    // not rise, a level count other than the thresholds + 1, and a level that rolls parts with an empty
    // type or quality pool.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        LeveledLootBoxConfig::Visit(v);
        v("Levels", _levels);
        v("MaxWavesPerLevel", MaxWavesPerLevel);
    }
};

}  // namespace game
