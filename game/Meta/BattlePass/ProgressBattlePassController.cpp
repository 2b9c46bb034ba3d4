#include "game/Meta/BattlePass/ProgressBattlePassController.h"

#include <utility>

#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

ProgressBattlePassController::ProgressBattlePassController(
    const MainChampionshipBattlePassConfig& config, WaveBattlePassControllerData& data,
    RewardsApplier& rewardsApplier, ILevelPassStatistic& levelPassStatistic,
    std::function<void()> stateChanged, std::function<void()> rewardsCollected, ILocksResolver& locksResolver)
    : _config(config),
      _data(data),
      _rewardsApplier(rewardsApplier),
      _levelPassStatistic(levelPassStatistic),
      _stateChanged(std::move(stateChanged)),
      _rewardsCollected(std::move(rewardsCollected)),
      _locksResolver(locksResolver) {}

void ProgressBattlePassController::UpdateSteps(LevelMode mode) {
    const std::int32_t bestPassed = _levelPassStatistic.WavesCount(mode) - 1;
    for (const ProgressBattlePassStep& step : _config.steps) {
        if (_byWave.try_emplace(step._wave, &step).second) _steps.push_back(&step);
        auto [record, added] = _data.progress.try_emplace(step._wave);
        if (added) _stateChanged();
        const bool open = bestPassed >= step._wave;
        if (open && !record->second.isLevelUnlocked) {
            record->second.isLevelUnlocked = true;
            if (step._superReward && !_data.KeyWaveJustPassed) {
                _data.KeyWaveJustPassed = true;
                _stateChanged();
            }
        }
    }
}

void ProgressBattlePassController::SetBattlePassPurchased() {
    _data.isBattlePassPurchased = true;
    OnBattlePassPurchased.Invoke();
}

bool ProgressBattlePassController::IsPurchased(BattlePassType type) const {
    ThrowIfNotATrack(type);
    if (type == BattlePassType::Free) return true;
    return type == BattlePassType::BattlePass && _data.isBattlePassPurchased;
}

bool ProgressBattlePassController::CanClaim(const IBattlePassStep& step, BattlePassType type) {
    const auto record = _data.progress.find(step.Level());
    return record != _data.progress.end() && IsPurchased(type) && record->second.isLevelUnlocked &&
           !record->second.IsClaimed(type);
}

bool ProgressBattlePassController::HasUnclaimedRewards() {
    for (const ProgressBattlePassStep* step : _steps) {
        const auto record = _data.progress.find(step->Level());
        if (record != _data.progress.end() && !record->second.isLevelUnlocked) return false;
        for (const BattlePassType type : {BattlePassType::Free, BattlePassType::BattlePass}) {
            if (CanClaim(*step, type)) return true;
        }
    }
    return false;
}

std::optional<std::vector<AppliedRewardData>> ProgressBattlePassController::Claim(std::int32_t wave,
                                                                                  BattlePassType type) {
    const auto step = _byWave.find(wave);
    if (step == _byWave.end() || !CanClaim(*step->second, type)) return std::nullopt;
    std::vector<AppliedRewardData> applied =
        _rewardsApplier.ApplyReward(step->second->GetReward(type), "championship");
    _data.progress.at(wave).Claim(true, type);
    _stateChanged();
    _rewardsCollected();
    return applied;
}

void ProgressBattlePassController::DailyReset() {
    _data.BuyBattlePassWindowShownCount = 0;
    _data.KeyWaveJustPassed = false;
    _stateChanged();
}

}  // namespace game
