/*
 * Runs a battle pass over two tables keyed by level: the configured steps and the saved progress
 * records. SetupBattlePass fills both and has to come first, since claims and reward queries find
 * nothing while the step list is empty. UpdateStepsUnlockState then opens levels, and claims pass
 * through CanClaim before RewardsApplier grants anything. Setup and successful claims raise
 * _onStateUpdate once their changes are made.
 */
#include "game/Meta/BattlePass/BattlePassModuleCore.h"

#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

namespace {

// The order here is the order in which one level's rewards are listed by GetUnclaimedRewards.
constexpr BattlePassType Tracks[] = {BattlePassType::Free, BattlePassType::BattlePass,
                                     BattlePassType::SuperBattlePass};

}  // namespace

BattlePassModuleCore::BattlePassModuleCore(RewardsApplier& rewardsApplier,
                                           const game::GlobalBattlePassConfig& globalConfig,
                                           IAnalyticsProvider& analyticsProvider)
    : _rewardsApplier(rewardsApplier),
      _globalBattlePassConfig(globalConfig),
      _analyticsProvider(analyticsProvider) {}

// The free track counts as owned, so claim checks need no special case for it. A value that is no
// track throws.
bool BattlePassModuleCore::IsPurchased(BattlePassType type) {
    ThrowIfNotATrack(type);
    switch (type) {
        case BattlePassType::Free:
            return true;
        case BattlePassType::BattlePass:
            return PassState().isBattlePassPurchased;
        case BattlePassType::SuperBattlePass:
            return PassState().isSuperBattlePassPurchased;
    }
    return false;
}

bool BattlePassModuleCore::IsAnyPassPurchased() {
    return PassState().isBattlePassPurchased || PassState().isSuperBattlePassPurchased;
}

void BattlePassModuleCore::SetupBattlePass(bool withSeasonUpdate) {
    // The reset has to come before the loop, which refills the tables it empties.
    if (withSeasonUpdate) ResetState();
    for (const IBattlePassStep* step : BattlePassConfig().Steps()) UpdateBattlePassStepData(*step);
    _onStateUpdate.Invoke();
}

// Starts a new season. UnclaimedRewards is left alone, so rewards kept from the last season
// survive; SaveUnclaimedRewards must run before this, because afterwards there are no steps to
// collect from. Clearing progress also invalidates the record pointers GetActiveSteps handed out
// earlier, so callers have to fetch them again.
void BattlePassModuleCore::ResetState() {
    BattlePassState& state = PassState();
    state.isInitialized = true;
    state.progress.clear();
    state.isBattlePassPurchased = false;
    state.isSuperBattlePassPurchased = false;
    ++state.BpStartCount;
    state.SetChanged();
    battlePassSteps.clear();
    _stepOrder.clear();
}

void BattlePassModuleCore::UpdateBattlePassStepData(const IBattlePassStep& step) {
    const std::int32_t level = step.Level();
    // The first step seen for a level wins. Running setup again without a reset therefore does not
    // list a step twice.
    if (battlePassSteps.try_emplace(level, &step).second) _stepOrder.push_back(&step);
    BattlePassState& state = PassState();
    auto [record, added] = state.progress.try_emplace(level);
    if (added) state.SetChanged();
    // Recomputed on each setup for old and new records alike, and without a level-up event; those
    // come only from UpdateStepsUnlockState.
    record->second.isLevelUnlocked = IsLevelUnlocked(level);
}

void BattlePassModuleCore::UpdateStepsUnlockState() {
    BattlePassState& state = PassState();
    for (const IBattlePassStep* step : _stepOrder) {
        const std::int32_t level = step->Level();
        auto record = state.progress.find(level);
        if (record == state.progress.end()) continue;
        // Stops at the first level not yet reached, which relies on the steps being in level
        // order.
        if (!IsLevelUnlocked(level)) break;
        // Levels already open are passed over, so a level-up is reported once. If levels 1 and 2
        // are open and progress now reaches 4, events go out for 3 and 4.
        if (record->second.isLevelUnlocked) continue;
        record->second.isLevelUnlocked = true;
        SendLevelUpEvent(level);
    }
    state.SetChanged();
}

void BattlePassModuleCore::SendLevelUpEvent(std::int32_t level) {
    _levelUpParameters.Clear();
    TrackLevelUp(level, _levelUpParameters);
}

void BattlePassModuleCore::TrackLevelUp(std::int32_t level, AnalyticsParameters& parameters) {
    // Kept between events, so that a level-up reuses the parameters' storage.
    AnalyticsParameters& event = _levelUpEvent;
    // The caller's parameters are read after this, so they must be a different object from
    // _levelUpEvent.
    event.Clear();
    event.AddCopy("Id", Id());
    // BpStartCount goes up by one with each reset, which tells the seasons apart in the event.
    event.AddCopy("BattlePassNumber", PassState().BpStartCount);
    event.AddCopy("Level", level);
    for (const auto& [name, value] : parameters) event.AddCopy(name, value);
    _analyticsProvider.TrackEvent("BattlePassLevelUp", event, AnalyticsNetworkType::DefaultNetworks);
}

bool BattlePassModuleCore::BattlePassContainsStep(std::int32_t level, const IBattlePassStep*& step) {
    const auto found = battlePassSteps.find(level);
    step = found == battlePassSteps.end() ? nullptr : found->second;
    return step != nullptr;
}

bool BattlePassModuleCore::ProgressContainsLevel(std::int32_t level, BattlePassLevelRewardData*& record) {
    auto& progress = PassState().progress;
    const auto found = progress.find(level);
    record = found == progress.end() ? nullptr : &found->second;
    return record != nullptr;
}

// The one gate for claims: the level must be configured, recorded, open, on an owned track and not
// yet claimed there. On false both out parameters are null; on true both are set.
bool BattlePassModuleCore::CanClaim(std::int32_t level, BattlePassType type, const IBattlePassStep*& step,
                                    BattlePassLevelRewardData*& record) {
    record = nullptr;
    if (!BattlePassContainsStep(level, step)) return false;
    if (!ProgressContainsLevel(level, record) || !IsPurchased(type) || !record->isLevelUnlocked ||
        record->IsClaimed(type)) {
        step = nullptr;
        record = nullptr;
        return false;
    }
    return true;
}

// Returns nullopt, with nothing granted and no event, when the claim is not allowed.
std::optional<std::vector<AppliedRewardData>> BattlePassModuleCore::Claim(std::int32_t level,
                                                                          BattlePassType type) {
    const IBattlePassStep* step = nullptr;
    BattlePassLevelRewardData* record = nullptr;
    if (!CanClaim(level, type, step, record)) return std::nullopt;
    // Granted before the level is marked, so an exception thrown by the grant leaves the reward
    // claimable.
    std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyReward(step->GetReward(type), Id());
    record->Claim(true, type);
    PassState().SetChanged();
    _onStateUpdate.Invoke();
    return applied;
}

// Collects first, then grants everything in one call, then marks. With levels 1 to 3 open and 2
// already claimed on the track, one grant covers 1 and 3. Returns nullopt when nothing is
// claimable.
std::optional<std::vector<AppliedRewardData>> BattlePassModuleCore::ClaimAll(BattlePassType type) {
    ThrowIfNotATrack(type);
    _claimable.clear();
    for (const IBattlePassStep* ordered : _stepOrder) {
        BattlePassLevelRewardData* record = nullptr;
        if (!ProgressContainsLevel(ordered->Level(), record) || !record->isLevelUnlocked) continue;
        const IBattlePassStep* step = nullptr;
        if (CanClaim(ordered->Level(), type, step, record)) _claimable.emplace_back(step, record);
    }
    if (_claimable.empty()) return std::nullopt;
    _grant.clear();
    for (const auto& [step, record] : _claimable) _grant.push_back(step->GetReward(type));
    std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyRewards(_grant, Id());
    for (const auto& [step, record] : _claimable) record->Claim(true, type);
    // The kept rewards of the last season are the rewards window's to grant, not this claim's.
    PassState().SetChanged();
    _onStateUpdate.Invoke();
    return applied;
}

// Only looks: it covers every track the player owns, in step order, and marks nothing as claimed.
std::vector<RewardWrapper> BattlePassModuleCore::GetUnclaimedRewards() {
    std::vector<RewardWrapper> rewards;
    for (const IBattlePassStep* step : _stepOrder) {
        for (const BattlePassType type : Tracks) {
            const IBattlePassStep* found = nullptr;
            BattlePassLevelRewardData* record = nullptr;
            if (CanClaim(step->Level(), type, found, record)) rewards.push_back(found->GetReward(type));
        }
    }
    return rewards;
}

void BattlePassModuleCore::SaveUnclaimedRewards() {
    // Replaces the kept list instead of adding to it.
    PassState().UnclaimedRewards = GetUnclaimedRewards();
    PassState().SetChanged();
}

// Empties the kept list only; the claim flags of the current levels are not touched.
void BattlePassModuleCore::MarkRewardsClaimed() {
    PassState().UnclaimedRewards.clear();
    PassState().SetChanged();
}

bool BattlePassModuleCore::HasRewardsToClaim() {
    for (const IBattlePassStep* step : _stepOrder) {
        BattlePassLevelRewardData* record = nullptr;
        // Levels open in order, so nothing past the first closed one needs checking.
        if (ProgressContainsLevel(step->Level(), record) && !record->isLevelUnlocked) return false;
        for (const BattlePassType type : Tracks) {
            const IBattlePassStep* found = nullptr;
            if (CanClaim(step->Level(), type, found, record)) return true;
        }
    }
    return false;
}

bool BattlePassModuleCore::HasUnclaimedRewards() {
    // Rewards kept by SaveUnclaimedRewards count too, even when no current level has any.
    return !PassState().UnclaimedRewards.empty() || HasRewardsToClaim();
}

// Returns a shared buffer that the next call refills, so a caller that needs the list longer must
// copy it.
const std::vector<BattlePassStepItem>& BattlePassModuleCore::GetActiveSteps() {
    _stepsCache.clear();
    auto& progress = PassState().progress;
    // Setup creates a record for each listed step; at() throws if one is absent.
    for (const IBattlePassStep* step : _stepOrder)
        _stepsCache.emplace_back(step, &progress.at(step->Level()));
    return _stepsCache;
}

// Gives a level number, not an index, and -1 when no recorded level is closed.
std::int32_t BattlePassModuleCore::GetFirstLockedLevel() {
    for (const IBattlePassStep* step : _stepOrder) {
        BattlePassLevelRewardData* record = nullptr;
        if (ProgressContainsLevel(step->Level(), record) && !record->isLevelUnlocked) return step->Level();
    }
    return -1;
}

// Counts only the leading run of open items: open, open, closed, open gives 1. An empty list or a
// closed first item gives -1.
std::int32_t BattlePassModuleCore::GetIndexOfLastOpenedLevel(const std::vector<BattlePassStepItem>& items) {
    std::int32_t count = 0;
    for (const BattlePassStepItem& item : items) {
        if (!item.second || !item.second->isLevelUnlocked) break;
        ++count;
    }
    return count - 1;
}

ShopPurchaseResult BattlePassModuleCore::Handle(const IShopData& data) {
    const auto* pass = dynamic_cast<const BattlePassShopData*>(&data);
    // Other shop items get a default result and change nothing here.
    if (!pass) return {};
    ThrowIfNotATrack(pass->BattlePassType);
    switch (pass->BattlePassType) {
        case BattlePassType::Free:
            break;
        case BattlePassType::BattlePass:
            PassState().isBattlePassPurchased = true;
            break;
        case BattlePassType::SuperBattlePass:
            PassState().isSuperBattlePassPurchased = true;
            break;
    }
    _onBattlePassPurchased.Invoke();
    PassState().SetChanged();
    return {true, {}};
}

}  // namespace game
