#pragma once

#include <functional>

#include "game/Data/LevelMode.h"
#include "game/Meta/BattlePass/ChampionshipPassConfig.h"
#include "game/Meta/BattlePass/ChampionshipPassModuleState.h"
#include "game/Utils/Event.h"

namespace game {

class ChapterPassModule;
class ILevelPassStatistic;
class ILocksResolver;
class RewardsApplier;

// One league's growth fund: once bought, its steps pay out as their waves are passed, and a daily
// reward waits each day.
class ChampionshipGrowthFundController {
public:
    ChampionshipGrowthFundController(const MainChampionshipGrowthFundConfig& config,
                                     ChampionshipGrowthFundData& data, RewardsApplier& rewardsApplier,
                                     std::function<void()> stateChanged,
                                     ILevelPassStatistic& levelPassStatistic, ChapterPassModule* chapterPass,
                                     ILocksResolver& locksResolver);

    const MainChampionshipGrowthFundConfig& Config() const { return _config; }
    ChampionshipGrowthFundData& Data() { return _data; }

    // Marks the steps passed from the mode's waves and rechecks the daily reward. Throws
    // NotImplementedException for a mode that is not a progression mode.
    void UpdateSteps(LevelMode mode);
    void SetFundPurchased() { _data.IsBought = true; }
    // The lock is open and something waits: a passed, unclaimed step of a bought fund, or the day's reward.
    bool PoiActive();
    void DailyReset();
    bool CanCollectDailyReward() const { return _canCollectDailyReward; }

    Event<> OnStateChanged;

private:
    const MainChampionshipGrowthFundConfig& _config;
    ChampionshipGrowthFundData& _data;
    RewardsApplier& _rewardsApplier;
    std::function<void()> _stateChanged;
    ILevelPassStatistic& _levelPassStatistic;
    ChapterPassModule* _chapterPass;
    ILocksResolver& _locksResolver;
    std::int32_t _bestPassedWave = -1;
    bool _canCollectDailyReward = false;
};

}  // namespace game
