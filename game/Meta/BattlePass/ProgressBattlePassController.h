#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/Data/LevelMode.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/BattlePass/ChampionshipPassConfig.h"
#include "game/Meta/BattlePass/ChampionshipPassModuleState.h"
#include "game/Utils/Event.h"

namespace game {

class ILevelPassStatistic;
class ILocksResolver;
class RewardsApplier;

// One league's pass of the championship: its wave levels open as the mode's best wave passes them;
// an open level's reward is claimable once per owned track. Every change of the record goes through
// the state-changed callback; a claim also calls the rewards-collected callback.
class ProgressBattlePassController {
public:
    ProgressBattlePassController(const MainChampionshipBattlePassConfig& config,
                                 WaveBattlePassControllerData& data, RewardsApplier& rewardsApplier,
                                 ILevelPassStatistic& levelPassStatistic, std::function<void()> stateChanged,
                                 std::function<void()> rewardsCollected, ILocksResolver& locksResolver);

    const MainChampionshipBattlePassConfig& Config() const { return _config; }
    WaveBattlePassControllerData& Data() { return _data; }

    // Registers the steps and opens the levels the mode's progress has reached.
    void UpdateSteps(LevelMode mode);
    void SetBattlePassPurchased();
    bool IsPurchased(BattlePassType type) const;
    // Walks the levels in step order: false at the first locked level, true at a claimable one.
    bool HasUnclaimedRewards();
    // The applied rewards; none when the level cannot be claimed on that track.
    std::optional<std::vector<AppliedRewardData>> Claim(std::int32_t wave, BattlePassType type);
    void DailyReset();

    Event<> OnBattlePassPurchased;

private:
    bool CanClaim(const IBattlePassStep& step, BattlePassType type);

    const MainChampionshipBattlePassConfig& _config;
    WaveBattlePassControllerData& _data;
    RewardsApplier& _rewardsApplier;
    ILevelPassStatistic& _levelPassStatistic;
    std::function<void()> _stateChanged;
    std::function<void()> _rewardsCollected;
    ILocksResolver& _locksResolver;
    std::vector<const ProgressBattlePassStep*> _steps;
    std::unordered_map<std::int32_t, const ProgressBattlePassStep*> _byWave;
};

}  // namespace game
