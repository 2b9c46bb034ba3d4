#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Meta/BattlePass/BattlePassLevelRewardData.h"

namespace game {

// One league's pass record: the claim record of each wave level, the bought track and the purchase
// prompt's state of the day.
struct WaveBattlePassControllerData {
    std::map<std::int32_t, BattlePassLevelRewardData> progress;
    bool isBattlePassPurchased = false;
    std::int32_t BuyBattlePassWindowShownCount = 0;
    bool KeyWaveJustPassed = false;

    template <class V>
    void Visit(V& v) {
        v("progress", progress);
        v("isBattlePassPurchased", isBattlePassPurchased);
        v("BuyBattlePassWindowShownCount", BuyBattlePassWindowShownCount);
        v("KeyWaveJustPassed", KeyWaveJustPassed);
    }
};

// One league's growth fund record.
struct ChampionshipGrowthFundData {
    bool IsBought = false;
    bool DailyRewardCollected = false;
    std::set<std::int32_t> ClaimedSteps;
    std::optional<bool> FirstLoginReward;

    template <class V>
    void Visit(V& v) {
        v("IsBought", IsBought);
        v("DailyRewardCollected", DailyRewardCollected);
        v("ClaimedSteps", ClaimedSteps);
        v("FirstLoginReward", FirstLoginReward);
    }
};

// The championship's record: a pass record and a fund record per league. Records of leagues the
// configuration no longer has are kept as they are.
class ChampionshipPassModuleState : public StateBase {
public:
    std::map<PartTier, WaveBattlePassControllerData> Progress;
    std::map<PartTier, ChampionshipGrowthFundData> Funds;

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("Funds", Funds);
    }
};

class MainChampionshipPassModuleState final : public ChampionshipPassModuleState {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.MainChampionshipPassModuleState";
};

class HardChampionshipPassModuleState final : public ChampionshipPassModuleState {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.HardChampionshipPassModuleState";
};

}  // namespace game
