/*
 * Checks the offline reward table in order: the time cap, the wave thresholds, then each cell
 * against the number of thresholds. Problems go through Fail, which throws, so only the first one
 * is reported.
 */
#include "game/Data/OfflineRewardConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

namespace {
[[noreturn]] void Fail(const std::string& problem) {
    throw engine::InvalidOperationException(std::string(OfflineRewardConfig::TypeName) + ": " + problem);
}
}  // namespace

void OfflineRewardConfig::Validate() const {
    // The accrued share and every amount are measured against the cap.
    if (LimitTime.Seconds() <= 0)
        Fail("LimitTime must be above 0 seconds, is " + std::to_string(LimitTime.Seconds()));
    // Starts at the second entry, so an empty or single-entry list passes; equal neighbours are
    // refused.
    for (std::size_t i = 1; i < WavesPerLevel.size(); ++i) {
        if (WavesPerLevel[i] <= WavesPerLevel[i - 1]) {
            Fail("WavesPerLevel[" + std::to_string(i) + "] is " + std::to_string(WavesPerLevel[i]) +
                 ", not above WavesPerLevel[" + std::to_string(i - 1) + "] (" +
                 std::to_string(WavesPerLevel[i - 1]) + ")");
        }
    }
    for (std::size_t i = 0; i < RewardCells.size(); ++i) {
        const OfflineRewardCell& cell = RewardCells[i];
        const std::string field = "RewardCells[" + std::to_string(i) + "]";
        // Comes before the length check, whose message names the cell by its resource's id.
        if (!cell.Resource.IsSet()) Fail(field + ".Resource is not set");
        // Only too few values are refused: with three thresholds, two values fail, while three or
        // four pass.
        if (cell.CountPerHour.size() < WavesPerLevel.size()) {
            Fail(field + ".CountPerHour (" + cell.Resource.Id() + ") has " +
                 std::to_string(cell.CountPerHour.size()) + " values, fewer than the " +
                 std::to_string(WavesPerLevel.size()) + " of WavesPerLevel");
        }
    }
}

}  // namespace game
