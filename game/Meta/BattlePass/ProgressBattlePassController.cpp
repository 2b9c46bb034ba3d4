/*
 * Runs a pass whose levels open by waves reached, on a saved record held by reference. UpdateSteps
 * has to run first: it registers the configured steps, makes missing records and refreshes the
 * open flags, and until then the claim and list methods find no levels. Claims go through
 * CanClaim, which checks ownership, the open and claimed flags and the reward. KeyWaveJustPassed
 * links the refresh to the purchase window: the refresh raises it, and showing the window or the
 * daily reset clears it.
 */
#include "game/Meta/BattlePass/ProgressBattlePassController.h"

#include <algorithm>
#include <utility>

#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

namespace {

// A reward the applier can grant: something is set, and it is not an info entry.
bool IsGrantable(const RewardWrapper& reward) {
    // An Info entry is refused whatever it holds, a Part needs its optional filled, and other
    // types are judged by Resource alone.
    if (reward.Type == RewardContentsType::Info) return false;
    if (reward.Type == RewardContentsType::Part) return reward.Part.has_value();
    return reward.Resource.IsSet();
}

}  // namespace

ProgressBattlePassController::ProgressBattlePassController(
    const MainChampionshipBattlePassConfig& config, WaveBattlePassControllerData& data,
    RewardsApplier& rewardsApplier, ILevelPassStatistic& levelPassStatistic, SetStateChanged stateChanged,
    std::function<void()> rewardsCollected, ILocksResolver& locksResolver)
    : _config(config),
      _data(data),
      _rewardsApplier(rewardsApplier),
      _levelPassStatistic(levelPassStatistic),
      _stateChanged(std::move(stateChanged)),
      _rewardsCollected(std::move(rewardsCollected)),
      _locksResolver(locksResolver) {
    // For an empty list minmax_element returns the end iterator, which must not be read; both
    // waves then stay 0. Steps with _wave 30, 10 and 20 give 10 and 30.
    if (!config.steps.empty()) {
        const auto [low, high] =
            std::minmax_element(config.steps.begin(), config.steps.end(),
                                [](const ProgressBattlePassStep& a, const ProgressBattlePassStep& b) {
                                    return a._wave < b._wave;
                                });
        _minWave = low->_wave;
        _maxWave = high->_wave;
    }
}

// Can be repeated whenever the wave count changes: flags are refreshed, but no step is registered
// twice.
void ProgressBattlePassController::UpdateSteps(LevelMode mode) {
    for (const ProgressBattlePassStep& step : _config.steps) UpdateBattlePassStepData(step, mode);
}

void ProgressBattlePassController::UpdateBattlePassStepData(const ProgressBattlePassStep& step,
                                                            LevelMode mode) {
    const std::int32_t level = step.Level();
    auto existing = _data.progress.find(level);
    // Both facts are taken before the record is made or rewritten, because the key wave check
    // below compares old with new.
    const bool hadRecord = existing != _data.progress.end();
    const bool wasUnlocked = hadRecord && existing->second.isLevelUnlocked;
    // Of two steps with the same level, the first stays registered. The pointers kept here require
    // the configured steps to stay in place while the controller lives.
    if (_byWave.try_emplace(level, &step).second) _steps.push_back(&step);
    if (!hadRecord) {
        existing = _data.progress.try_emplace(level).first;
        _stateChanged();
    }
    const bool unlocked = IsLevelUnlocked(level, mode);
    // Written on each refresh, so an open level closes again if the mode's wave count falls.
    existing->second.isLevelUnlocked = unlocked;
    // A flag already raised is left alone, so several key levels opening in one refresh lead to
    // one offer.
    if (wasUnlocked || _data.KeyWaveJustPassed) return;
    // A key level found open on the refresh that made its record (a first start) is no news.
    if (hadRecord && unlocked && step.SuperReward()) {
        _data.KeyWaveJustPassed = true;
        _stateChanged();
    }
}

bool ProgressBattlePassController::IsLevelUnlocked(std::int32_t level, LevelMode mode) const {
    const auto step = _byWave.find(level);
    // With Level() 10, a WavesCount of 10 gives 9 and stays locked, while 11 gives 10 and opens.
    // An unregistered level counts as locked.
    return step != _byWave.end() && _levelPassStatistic.WavesCount(mode) - 1 >= step->second->Level();
}

void ProgressBattlePassController::SetBattlePassPurchased() {
    _data.isBattlePassPurchased = true;
    // Invoked after the flag is set, so a listener asking IsPurchased already gets true.
    _onBattlePassPurchased.Invoke();
}

bool ProgressBattlePassController::IsPurchased(BattlePassType type) {
    if (type == BattlePassType::Free) return true;
    // SuperBattlePass is never owned here, so CanClaim refuses that track at every level.
    return type == BattlePassType::BattlePass && _data.isBattlePassPurchased;
}

bool ProgressBattlePassController::CanClaim(std::int32_t level, BattlePassType type,
                                            const ProgressBattlePassStep*& step,
                                            BattlePassLevelRewardData*& record) {
    // Cleared first, so a refusal leaves both null; callers may use them only after a true result.
    step = nullptr;
    record = nullptr;
    ThrowIfNotATrack(type);
    const auto found = _byWave.find(level);
    const auto flags = _data.progress.find(level);
    if (found == _byWave.end() || flags == _data.progress.end()) return false;
    if (!IsPurchased(type) || !flags->second.isLevelUnlocked || flags->second.IsClaimed(type)) return false;
    // An open level without a grantable reward is never claimable, so it cannot keep
    // HasUnclaimedRewards true.
    if (!IsGrantable(found->second->GetReward(type))) return false;
    step = found->second;
    record = &flags->second;
    return true;
}

bool ProgressBattlePassController::HasUnclaimedRewards() {
    const ProgressBattlePassStep* step = nullptr;
    BattlePassLevelRewardData* record = nullptr;
    for (const ProgressBattlePassStep* registered : _steps) {
        const auto flags = _data.progress.find(registered->Level());
        // With steps 10, 20, 30 and 20 locked, only level 10's tracks are tested. A step without a
        // record does not stop the walk; CanClaim refuses it.
        if (flags != _data.progress.end() && !flags->second.isLevelUnlocked) return false;
        for (const BattlePassType type :
             {BattlePassType::Free, BattlePassType::BattlePass, BattlePassType::SuperBattlePass}) {
            if (CanClaim(registered->Level(), type, step, record)) return true;
        }
    }
    return false;
}

std::optional<std::vector<AppliedRewardData>> ProgressBattlePassController::Claim(std::int32_t level,
                                                                                  BattlePassType type) {
    const ProgressBattlePassStep* step = nullptr;
    BattlePassLevelRewardData* record = nullptr;
    if (!CanClaim(level, type, step, record)) return std::nullopt;
    // The grant precedes the mark, so if it throws the level stays unclaimed. The mark precedes
    // the callbacks, so a listener that checks CanClaim is refused a second claim.
    std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyReward(step->GetReward(type), Id());
    record->Claim(true, type);
    _stateChanged();
    _onStateUpdate.Invoke();
    _rewardsCollected();
    return applied;
}

std::optional<std::vector<AppliedRewardData>> ProgressBattlePassController::ClaimAll(BattlePassType type) {
    std::vector<RewardWrapper> grant;
    std::vector<BattlePassLevelRewardData*> records;
    const ProgressBattlePassStep* step = nullptr;
    BattlePassLevelRewardData* record = nullptr;
    // Levels are registered once, so no reward enters the grant twice. Records are collected here
    // and marked only after the grant has returned.
    for (const ProgressBattlePassStep* registered : _steps) {
        if (!CanClaim(registered->Level(), type, step, record)) continue;
        grant.push_back(step->GetReward(type));
        records.push_back(record);
    }
    if (grant.empty()) return std::nullopt;
    std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyRewards(grant, Id());
    for (BattlePassLevelRewardData* claimed : records) claimed->Claim(true, type);
    _stateChanged();
    _onStateUpdate.Invoke();
    _rewardsCollected();
    return applied;
}

std::int32_t ProgressBattlePassController::GetFirstLockedLevel() {
    for (const ProgressBattlePassStep* step : _steps) {
        const auto flags = _data.progress.find(step->Level());
        // Registration order decides: with 10, 20, 30 registered and only 10 open, the result is
        // 20. An empty list gives -1.
        if (flags != _data.progress.end() && !flags->second.isLevelUnlocked) return step->Level();
    }
    return -1;
}

const std::vector<BattlePassStepItem>& ProgressBattlePassController::GetActiveSteps() {
    _activeSteps.clear();
    for (const ProgressBattlePassStep* step : _steps) {
        const auto flags = _data.progress.find(step->Level());
        // A level without a record is still listed, with a null second member that readers must
        // check.
        _activeSteps.emplace_back(step, flags == _data.progress.end() ? nullptr : &flags->second);
    }
    std::stable_sort(_activeSteps.begin(), _activeSteps.end(),
                     [](const BattlePassStepItem& a, const BattlePassStepItem& b) {
                         // Turns 10, 20, 30 into 30, 20, 10, the order GetIndexOfLastOpenedLevel
                         // expects.
                         return a.first->Level() > b.first->Level();
                     });
    return _activeSteps;
}

std::int32_t ProgressBattlePassController::GetIndexOfLastOpenedLevel(
    const std::vector<BattlePassStepItem>& items) {
    std::int32_t index = -1;
    // Walks from the lowest wave at the back towards the front. For 30, 20, 10 with 10 and 20
    // open, the index goes to 2, then 1, and stops at the locked 30, giving 1.
    for (std::int32_t i = static_cast<std::int32_t>(items.size()) - 1; i >= 0; --i) {
        const BattlePassLevelRewardData* flags = items[static_cast<std::size_t>(i)].second;
        if (!flags || !flags->isLevelUnlocked) break;
        index = i;
    }
    return index;
}

bool ProgressBattlePassController::ShouldShowBuyWindow() {
    return !_data.isBattlePassPurchased && _locksResolver.IsUnlocked(_config.BuyBattlePassWindowLock.get()) &&
           _data.BuyBattlePassWindowShownCount < _config.BuyBattlePassWindowShowCountPerDay &&
           _data.KeyWaveJustPassed;
}

void ProgressBattlePassController::IncreaseBuyBattlePassWindowShownCount() {
    // Uses up the key wave: with a daily limit of 2, a second offer still waits for another key
    // level to open.
    _data.KeyWaveJustPassed = false;
    ++_data.BuyBattlePassWindowShownCount;
    _stateChanged();
}

void ProgressBattlePassController::DailyReset() {
    _data.BuyBattlePassWindowShownCount = 0;
    // A key wave passed but not yet offered is dropped with the day, so the new day starts without
    // a pending offer.
    _data.KeyWaveJustPassed = false;
    _stateChanged();
}

}  // namespace game
