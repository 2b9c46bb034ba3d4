#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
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
    std::int32_t Stars() const { return _stars; }
    bool SuperReward() const { return _superReward; }
    const RewardWrapper& Free() const override { return _free; }
    const RewardWrapper& BattlePass() const override { return _battlePass; }
    // This pass has no super track: an empty reward.
    const RewardWrapper& SuperBattlePass() const override { return _none; }
    // The paid track grants a part of a gamepad group.
    bool HasGamepadAsReward() const;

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

// A pass whose levels are the waves of a mode, in rising wave order.
class ProgressBattlePassConfig : public DataAssetById, public BattlePassConfig {
public:
    std::vector<ProgressBattlePassStep> steps;

    // A view of `steps`, made again when they moved (a copied config).
    const std::vector<const IBattlePassStep*>& Steps() const override;

    template <class V>
    void Visit(V& v) {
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

// One league's pass; its asset name is the pass's id and the source of its grants.
class MainChampionshipBattlePassConfig final : public ProgressBattlePassConfig {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.MainChampionshipBattlePassConfig";

    std::shared_ptr<MainChampionshipPassShopData> ShopData;
    engine::SpritePtr GamepadBoxRibbon;
    engine::SpritePtr GamepadBoxPreview;
    std::shared_ptr<game::Lock> BuyBattlePassWindowLock;
    std::int32_t BuyBattlePassWindowShowCountPerDay = 1;
    // No value: the record gave none (refused at start).
    std::optional<PartTier> Tier;

    PartTier League() const { return Tier.value_or(PartTier::Tier1); }
    // Throws InvalidOperationException naming the asset and the field when the waves do not rise from
    // one step to the next (a wave given twice, or out of order) or no `Tier` is given.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        ProgressBattlePassConfig::Visit(v);
        v("ShopData", ShopData);
        v("GamepadBoxRibbon", GamepadBoxRibbon);
        v("GamepadBoxPreview", GamepadBoxPreview);
        v("BuyBattlePassWindowLock", BuyBattlePassWindowLock);
        v("BuyBattlePassWindowShowCountPerDay", BuyBattlePassWindowShowCountPerDay);
        v("Tier", Tier);
    }
};

// The leagues of one championship: a pass and a fund per league, in configuration order.
class ChampionshipPassConfig {
public:
    std::vector<DefinitionRef<MainChampionshipBattlePassConfig>> _configs;
    std::vector<DefinitionRef<MainChampionshipGrowthFundConfig>> _funds;

    // The referenced records; throws KeyNotFoundException for a name no asset has.
    std::vector<const MainChampionshipBattlePassConfig*> PassConfigs() const;
    std::vector<const MainChampionshipGrowthFundConfig*> FundConfigs() const;

    template <class V>
    void Visit(V& v) {
        v("_configs", _configs);
        v("_funds", _funds);
    }
};

// Both championships: the main mode's and the hard mode's.
class ChampionshipConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.ChampionshipConfig";

    ChampionshipPassConfig _mainChampionshipPassConfig;
    ChampionshipPassConfig _hardChampionshipPassConfig;

    const ChampionshipPassConfig& MainChampionshipPassConfig() const { return _mainChampionshipPassConfig; }
    const ChampionshipPassConfig& HardChampionshipPassConfig() const { return _hardChampionshipPassConfig; }

    template <class V>
    void Visit(V& v) {
        v("_mainChampionshipPassConfig", _mainChampionshipPassConfig);
        v("_hardChampionshipPassConfig", _hardChampionshipPassConfig);
    }
};

}  // namespace game
