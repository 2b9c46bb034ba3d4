/*
 * Works out what a growth fund has to offer from its saved record and the level statistics.
 * UpdateSteps caches the last passed wave and the daily flag, and PoiActive reads both, so
 * UpdateSteps has to run again after waves or the purchase change. Until its first run the cached
 * wave is -1 and the flag is false.
 */
#include "game/Meta/BattlePass/ChampionshipGrowthFundController.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

ChampionshipGrowthFundController::ChampionshipGrowthFundController(
    const MainChampionshipGrowthFundConfig& config, ChampionshipGrowthFundData& data,
    RewardsApplier& rewardsApplier, std::function<void()> stateChanged,
    ILevelPassStatistic& levelPassStatistic, ChapterPassModule* chapterPass, ILocksResolver& locksResolver)
    : _config(config),
      _data(data),
      _rewardsApplier(rewardsApplier),
      _stateChanged(std::move(stateChanged)),
      _levelPassStatistic(levelPassStatistic),
      _chapterPass(chapterPass),
      _locksResolver(locksResolver) {}

void ChampionshipGrowthFundController::UpdateSteps(LevelMode mode) {
    if (mode != LevelMode::Main && mode != LevelMode::Hard) {
        throw engine::NotImplementedException("The growth fund follows only a progression mode, not " +
                                              std::to_string(static_cast<int>(mode)));
    }
    // The count becomes the index of the last passed wave: a count of 5 gives 4, so steps at waves
    // 0 to 4 are passed, while a count of 0 gives -1.
    _bestPassedWave = _levelPassStatistic.WavesCount(mode) - 1;
    _canCollectDailyReward = _data.IsBought && !_data.DailyRewardCollected;
}

bool ChampionshipGrowthFundController::PoiActive() {
    if (!_locksResolver.IsUnlocked(_config.Lock.get())) return false;
    if (_data.IsBought) {
        for (const auto& step : _config.Steps) {
            if (step.Wave <= _bestPassedWave && !_data.ClaimedSteps.contains(step.Wave)) return true;
        }
    }
    // The flag is cached, so the record is tested too: a reward collected since the last update
    // stops counting at once.
    return _canCollectDailyReward && !_data.DailyRewardCollected;
}

void ChampionshipGrowthFundController::DailyReset() {
    // No value counts as false and stays unset.
    if (_data.FirstLoginReward.value_or(false)) {
        _data.FirstLoginReward = false;
        _stateChanged();
    }
    _data.DailyRewardCollected = false;
    _canCollectDailyReward = _data.IsBought;
    OnStateChanged.Invoke();
}

}  // namespace game
