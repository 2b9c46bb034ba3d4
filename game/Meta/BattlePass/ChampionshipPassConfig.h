#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Locks/Lock.h"
#include "game/Meta/BattlePass/BattlePassConfig.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"

namespace game {

// A level of a league pass: a wave of the mode, with a free and a paid reward; a step marked
// `_superReward` is a key wave after which the purchase prompt may show.
class ProgressBattlePassStep final : public IBattlePassStep {
public:
    std::int32_t _wave = 0;
    std::int32_t _stars = 0;
    bool _superReward = false;
    RewardWrapper _free;
    RewardWrapper _battlePass;

    std::int32_t Level() const override { return _wave; }
    const RewardWrapper& Free() const override { return _free; }
    const RewardWrapper& BattlePass() const override { return _battlePass; }
    // This pass has no super track: an empty reward.
    const RewardWrapper& SuperBattlePass() const override { return _none; }

    template <class V>
    void Visit(V& v) {
        v("_wave", _wave);
        v("_stars", _stars);
        v("_superReward", _superReward);
        v("_free", _free);
        v("_battlePass", _battlePass);
    }

private:
    RewardWrapper _none;
};

// One league's pass.
class MainChampionshipBattlePassConfig final : public BattlePassConfig {
public:
    PartTier Tier = PartTier::Tier1;
    std::vector<ProgressBattlePassStep> steps;

    const std::vector<const IBattlePassStep*>& Steps() const override {
        if (_steps.size() != steps.size()) {
            _steps.clear();
            for (const ProgressBattlePassStep& step : steps) _steps.push_back(&step);
        }
        return _steps;
    }

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("steps", steps);
    }

private:
    mutable std::vector<const IBattlePassStep*> _steps;
};

// One league's growth fund: a real-money item whose steps pay out as their waves are passed.
class MainChampionshipGrowthFundConfig final : public ByRealShopData {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.MainChampionshipGrowthFundConfig";

    struct Step {
        std::int32_t Wave = 0;
        RewardWrapper Reward;

        template <class V>
        void Visit(V& v) {
            v("Wave", Wave);
            v("Reward", Reward);
        }
    };

    PartTier Tier = PartTier::Tier1;
    std::shared_ptr<game::Lock> Lock;
    std::vector<Step> Steps;
    RewardWrapper DailyReward;

    template <class V>
    void Visit(V& v) {
        ByRealShopData::Visit(v);
        v("Tier", Tier);
        v("Lock", Lock);
        v("Steps", Steps);
        v("DailyReward", DailyReward);
    }
};

// The real-money item of a league pass's paid track.
class MainChampionshipPassShopData final : public BattlePassShopData {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.MainChampionshipPassShopData";

    PartTier Tier = PartTier::Tier1;
    float Profit = 0;

    template <class V>
    void Visit(V& v) {
        BattlePassShopData::Visit(v);
        v("Tier", Tier);
        v("Profit", Profit);
    }
};

// The leagues of one championship: a pass and a fund per league, in configuration order.
class ChampionshipPassConfig {
public:
    std::vector<MainChampionshipBattlePassConfig> PassConfigs;
    std::vector<const MainChampionshipGrowthFundConfig*> FundConfigs;
};

}  // namespace game
