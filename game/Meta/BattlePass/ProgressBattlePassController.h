#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Data/LevelMode.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/BattlePass/ChampionshipPassConfig.h"
#include "game/Meta/BattlePass/ChampionshipPassModuleState.h"
#include "game/Meta/BattlePass/IBattlePassModule.h"
#include "game/Utils/Event.h"

namespace game {

class ILevelPassStatistic;
class ILocksResolver;
class RewardsApplier;

// One league's pass of the championship: its wave levels open as the mode's best wave passes them;
// an open level's reward is claimable once per owned track, with the pass's id as the grant's source.
// Every change of the record goes through the state-changed callback; a claim also calls the
// rewards-collected callback. Saved levels the configuration no longer has are kept, never shown.
class ProgressBattlePassController final : public IBattlePassModule {
public:
    using SetStateChanged = std::function<void()>;

    ProgressBattlePassController(const MainChampionshipBattlePassConfig& config,
                                 WaveBattlePassControllerData& data, RewardsApplier& rewardsApplier,
                                 ILevelPassStatistic& levelPassStatistic, SetStateChanged stateChanged,
                                 std::function<void()> rewardsCollected, ILocksResolver& locksResolver);

    const MainChampionshipBattlePassConfig& Config() const { return _config; }
    WaveBattlePassControllerData& Data() { return _data; }

    const game::BattlePassConfig& BattlePassConfig() const override { return _config; }
    const std::string& Id() const override { return _config.Id(); }
    std::int32_t MinWave() const { return _minWave; }
    std::int32_t MaxWave() const { return _maxWave; }

    // Registers the steps and sets each level open or locked by the mode's best wave.
    void UpdateSteps(LevelMode mode);
    void UpdateBattlePassStepData(const ProgressBattlePassStep& step, LevelMode mode);
    bool IsLevelUnlocked(std::int32_t level, LevelMode mode) const;
    void SetBattlePassPurchased();
    bool IsPurchased(BattlePassType type) override;
    bool IsAnyPassPurchased() override { return _data.isBattlePassPurchased; }
    // Walks the levels in step order: false at the first locked level, true at a claimable one.
    bool HasUnclaimedRewards();
    // The level has a step and a record, the track is owned, the level open and not claimed on it, and
    // the reward is one that can be granted (an info entry only shows a text).
    bool CanClaim(std::int32_t level, BattlePassType type, const ProgressBattlePassStep*& step,
                  BattlePassLevelRewardData*& record);
    std::optional<std::vector<AppliedRewardData>> Claim(std::int32_t level, BattlePassType type) override;
    std::optional<std::vector<AppliedRewardData>> ClaimAll(BattlePassType type) override;
    std::int32_t GetFirstLockedLevel() override;
    // Every level, the highest wave first; the list is the pass's own, refilled by every call.
    const std::vector<BattlePassStepItem>& GetActiveSteps() override;
    // For a list highest wave first: the index of the lowest entry of the open run that starts at the
    // lowest wave; -1 when the list is empty or its lowest level is locked.
    std::int32_t GetIndexOfLastOpenedLevel(const std::vector<BattlePassStepItem>& items) override;
    Event<>& OnBattlePassPurchased() override { return _onBattlePassPurchased; }
    Event<>& OnStateUpdate() override { return _onStateUpdate; }

    // The paid track is not bought, the prompt's lock is open, today's offers are not used up and a key
    // wave was passed since the last offer.
    bool ShouldShowBuyWindow();
    const MainChampionshipPassShopData* GetBattlePassDefaultShopData() const {
        return _config.ShopData.get();
    }
    void IncreaseBuyBattlePassWindowShownCount();
    void DailyReset();

private:
    const MainChampionshipBattlePassConfig& _config;
    WaveBattlePassControllerData& _data;
    RewardsApplier& _rewardsApplier;
    ILevelPassStatistic& _levelPassStatistic;
    SetStateChanged _stateChanged;
    std::function<void()> _rewardsCollected;
    ILocksResolver& _locksResolver;
    Event<> _onBattlePassPurchased;
    Event<> _onStateUpdate;
    std::int32_t _minWave = 0;
    std::int32_t _maxWave = 0;
    std::vector<const ProgressBattlePassStep*> _steps;
    std::unordered_map<std::int32_t, const ProgressBattlePassStep*> _byWave;
    std::vector<BattlePassStepItem> _activeSteps;
};

}  // namespace game
