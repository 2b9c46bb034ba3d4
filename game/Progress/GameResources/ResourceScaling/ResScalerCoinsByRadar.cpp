#include "game/Progress/GameResources/ResourceScaling/ResScalerCoinsByRadar.h"

#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"

namespace game {

void ResScalerCoinsByRadar::Scale(double& count) {
    const std::int32_t wavesCount = _levelPassStatistic.WavesCount(LevelMode::Main);
    const auto& levels = _offlineRewardConfig.WavesPerLevel;
    std::size_t index = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] <= wavesCount) index = i;
    }
    // The configuration is checked at start: the first level starts at 1 and the coins cell covers
    // every level.
    const OfflineRewardCell* coins = _offlineRewardConfig.GetCellByResource(_scalerData.BaseResource.Get());
    count *= coins->CountPerHour[index];
}

}  // namespace game
