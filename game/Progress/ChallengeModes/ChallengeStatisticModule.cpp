/*
 * Keeps one record per challenge mode, holding the best level passed and the first-clear rewards,
 * and announces wins. Calls that write, and the question for the best level, go through
 * TryCreateEmptyChallengeState, so merely asking can add an empty entry. The const queries go
 * through Find, which adds nothing and answers false for an unknown mode. A reward has to be
 * opened by SetChallengeMaxPassedLvl before CanCollectFirstClearReward reports it.
 */
#include "game/Progress/ChallengeModes/ChallengeStatisticModule.h"

#include <algorithm>

namespace game {

ChallengeStatisticModule::ChallengeStatisticModule(
    LazyState<ChallengeStatisticState>& state, engine::IPublisher<ChallengeLevelCompleted>& levelCompleted)
    : MetaModuleBase(state, "game::ChallengeStatisticModule"), _levelCompleted(levelCompleted) {}

ChallengeState& ChallengeStatisticModule::TryCreateEmptyChallengeState(LevelMode mode) {
    auto& data = State().Data;
    auto found = data.find(mode);
    if (found != data.end()) return found->second;
    State().SetChanged();
    return data.emplace(mode, ChallengeState{}).first->second;
}

std::int32_t ChallengeStatisticModule::GetChallengeMaxPassedLvl(LevelMode mode) {
    return TryCreateEmptyChallengeState(mode).MaxPassedLvl;
}

void ChallengeStatisticModule::SetChallengeMaxPassedLvl(LevelMode mode, std::int32_t level) {
    ChallengeState& entry = TryCreateEmptyChallengeState(mode);
    // Replaying a lower level never lowers the best: with 5 stored, a win on 3 keeps 5, and the
    // message below carries 5, not 3.
    entry.MaxPassedLvl = std::max(entry.MaxPassedLvl, level);
    // try_emplace leaves an existing entry alone, so winning a level again does not reopen a
    // reward already collected.
    entry.RewardsCollected.try_emplace(level, false);
    State().SetChanged();
    _levelCompleted.Publish(ChallengeLevelCompleted{mode, entry.MaxPassedLvl});
}

const ChallengeState* ChallengeStatisticModule::Find(LevelMode mode) const {
    const auto& data = _state.Value().Data;
    auto found = data.find(mode);
    return found == data.end() ? nullptr : &found->second;
}

bool ChallengeStatisticModule::CanCollectFirstClearReward(LevelMode mode, std::int32_t level) const {
    const ChallengeState* entry = Find(mode);
    if (!entry) return false;
    auto found = entry->RewardsCollected.find(level);
    return found != entry->RewardsCollected.end() && !found->second;
}

bool ChallengeStatisticModule::FirstClearRewardCollected(LevelMode mode, std::int32_t level) const {
    const ChallengeState* entry = Find(mode);
    if (!entry) return false;
    auto found = entry->RewardsCollected.find(level);
    return found != entry->RewardsCollected.end() && found->second;
}

void ChallengeStatisticModule::SetChallengeRewardsCollected(LevelMode mode, std::int32_t level) {
    TryCreateEmptyChallengeState(mode).RewardsCollected[level] = true;
    State().SetChanged();
}

bool ChallengeStatisticModule::CanGetAnyFirstClearReward(LevelMode mode) {
    const std::int32_t maxPassed = GetChallengeMaxPassedLvl(mode);
    // Levels without an entry count as not collectable, so gaps are passed over; with nothing
    // passed the loop does not run.
    for (std::int32_t level = 1; level <= maxPassed; ++level)
        if (CanCollectFirstClearReward(mode, level)) return true;
    return false;
}

void ChallengeStatisticModule::CheatOpenLevels(LevelMode mode, std::int32_t level) {
    TryCreateEmptyChallengeState(mode).MaxPassedLvl = level;
}

}  // namespace game
