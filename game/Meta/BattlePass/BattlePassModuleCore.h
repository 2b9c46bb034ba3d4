#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/IDisposable.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Meta/BattlePass/BattlePassState.h"
#include "game/Meta/BattlePass/GlobalBattlePassConfig.h"
#include "game/Meta/BattlePass/IBattlePassModule.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"

namespace game {

class IAnalyticsProvider;
class RewardsApplier;

// The behaviour of every battle pass apart from its record type: the levels built from the pass's
// configuration, their claim records, the bought tracks, claims of one level or of a whole track, the
// purchase of a paid track, the level-up event and the rewards still claimable when a season ended. A
// subclass gives the pass's id, configuration and the rule by which a level is reached, sets the pass
// up at construction and runs the season reset. Main thread only.
class BattlePassModuleCore : public IBattlePassModule,
                             public IShopPurchaseHandler,
                             public engine::IDisposable {
public:
    bool IsPurchased(BattlePassType type) override;
    std::optional<std::vector<AppliedRewardData>> Claim(std::int32_t level, BattlePassType type) override;
    std::int32_t GetFirstLockedLevel() override;
    const std::vector<BattlePassStepItem>& GetActiveSteps() override;
    std::int32_t GetIndexOfLastOpenedLevel(const std::vector<BattlePassStepItem>& items) override;
    bool IsAnyPassPurchased() override;
    Event<>& OnBattlePassPurchased() override { return _onBattlePassPurchased; }
    Event<>& OnStateUpdate() override { return _onStateUpdate; }
    std::optional<std::vector<AppliedRewardData>> ClaimAll(BattlePassType type) override;
    ShopPurchaseResult Handle(const IShopData& data) override;
    void Dispose() override {}

    virtual bool IsLevelUnlocked(std::int32_t level) = 0;
    virtual void ResetState();
    virtual void UpdateBattlePassStepData(const IBattlePassStep& step);
    virtual void SendLevelUpEvent(std::int32_t level);

    void SetupBattlePass(bool withSeasonUpdate);
    void UpdateStepsUnlockState();
    void PublishStateUpdated() { _onStateUpdate.Invoke(); }
    bool HasRewardsToClaim();
    bool HasUnclaimedRewards();
    std::vector<RewardWrapper> GetUnclaimedRewards();
    // Keeps the rewards still claimable, in the record, for the rewards window after a season's end.
    void SaveUnclaimedRewards();
    // The kept rewards were granted: they are dropped.
    void MarkRewardsClaimed();
    const std::vector<RewardWrapper>& UnclaimedRewards() { return PassState().UnclaimedRewards; }
    // The step and record of a level claimable on `type`; false (both null) otherwise.
    bool CanClaim(std::int32_t level, BattlePassType type, const IBattlePassStep*& step,
                  BattlePassLevelRewardData*& record);
    bool BattlePassContainsStep(std::int32_t level, const IBattlePassStep*& step);
    bool ProgressContainsLevel(std::int32_t level, BattlePassLevelRewardData*& record);

    // Kept for subclasses. Named apart from its type, which subclasses then still reach unqualified.
    const game::GlobalBattlePassConfig& GetGlobalBattlePassConfig() const { return _globalBattlePassConfig; }

protected:
    BattlePassModuleCore(RewardsApplier& rewardsApplier, const game::GlobalBattlePassConfig& globalConfig,
                         IAnalyticsProvider& analyticsProvider);

    virtual BattlePassState& PassState() = 0;
    void TrackLevelUp(std::int32_t level, AnalyticsParameters& parameters);
    // Steps in the order they were added.
    const std::vector<const IBattlePassStep*>& StepOrder() const { return _stepOrder; }

    RewardsApplier& _rewardsApplier;
    const game::GlobalBattlePassConfig& _globalBattlePassConfig;
    IAnalyticsProvider& _analyticsProvider;

private:
    std::vector<BattlePassStepItem> _stepsCache;
    std::vector<const IBattlePassStep*> _stepOrder;
    std::unordered_map<std::int32_t, const IBattlePassStep*> battlePassSteps;
    std::vector<std::pair<const IBattlePassStep*, BattlePassLevelRewardData*>> _claimable;
    std::vector<RewardWrapper> _grant;
    Event<> _onBattlePassPurchased;
    Event<> _onStateUpdate;
    AnalyticsParameters _levelUpParameters;
    AnalyticsParameters _levelUpEvent;
};

}  // namespace game
