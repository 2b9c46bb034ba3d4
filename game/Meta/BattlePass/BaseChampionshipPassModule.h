#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Meta/BattlePass/ChampionshipGrowthFundController.h"
#include "game/Meta/BattlePass/ProgressBattlePassController.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

// What the championship screens and buttons use of a championship.
class IChampionshipPassModule {
public:
    virtual ~IChampionshipPassModule() = default;
    virtual Event<>& StateChanged() = 0;
    virtual bool PoiActive() = 0;
    virtual std::int32_t CurrentLeagueIndex() = 0;
    virtual bool GrowthFundFeatureActive() = 0;
    virtual LevelMode ModuleLevelMode() const = 0;
    virtual void UpdateProgress() = 0;
    // The league's pass or fund; none for a league the championship lacks.
    virtual ProgressBattlePassController* GetPass(PartTier tier) = 0;
    virtual ChampionshipGrowthFundController* GetFund(PartTier tier) = 0;
};

// The championship of a progression mode over its record TState: one pass and one fund per configured
// league, built once; purchases of a pass or a fund go to their league, the daily reset to every league.
// A league the configuration gives twice is refused when the module is made, naming it; records of
// leagues the configuration no longer has are kept untouched.
template <class TState>
class BaseChampionshipPassModule : public MetaModuleBase<TState>,
                                   public IShopPurchaseHandler,
                                   public IDailyResettable,
                                   public IChampionshipPassModule {
public:
    Event<>& StateChanged() override { return _stateChanged; }
    Event<>& RewardsCollected() { return _rewardsCollected; }
    LevelMode ModuleLevelMode() const override { return LevelMode::Main; }
    // The league whose waves hold the mode's wave count; the first league below its waves, the last
    // one past every league.
    std::int32_t CurrentLeagueIndex() override {
        const std::int32_t count = _levelPassStatistic.WavesCount(ModuleLevelMode());
        for (std::size_t i = 0; i < _passOrder.size(); ++i) {
            const ProgressBattlePassController& pass = *_passOrder[i].second;
            if (i == 0 && pass.MinWave() >= count) return 0;
            if (pass.MinWave() <= count && count <= pass.MaxWave()) return static_cast<std::int32_t>(i);
        }
        return std::max<std::int32_t>(0, static_cast<std::int32_t>(_passOrder.size()) - 1);
    }
    // The leagues in configuration order.
    const std::vector<std::pair<PartTier, ProgressBattlePassController*>>& Leagues() const {
        return _passOrder;
    }
    bool GrowthFundFeatureActive() override { return false; }

    void UpdateProgress() override {
        for (auto& [tier, pass] : _passOrder) pass->UpdateSteps(ModuleLevelMode());
        for (auto& [tier, fund] : _fundOrder) fund->UpdateSteps(ModuleLevelMode());
    }

    bool PoiActive() override {
        for (auto& [tier, pass] : _passOrder) {
            if (pass->HasUnclaimedRewards()) return true;
        }
        for (auto& [tier, fund] : _fundOrder) {
            if (fund->PoiActive()) return true;
        }
        return false;
    }

    ProgressBattlePassController* GetPass(PartTier tier) override {
        const auto found = Controllers.find(tier);
        return found == Controllers.end() ? nullptr : found->second.get();
    }
    ChampionshipGrowthFundController* GetFund(PartTier tier) override {
        const auto found = FundsControllers.find(tier);
        return found == FundsControllers.end() ? nullptr : found->second.get();
    }

    // A fund or a pass track of one of this championship's leagues; failure for any other item, for an
    // item of a league this championship lacks (the other championship takes it) and for the super
    // track, which league passes do not have: nothing would be granted for the payment.
    ShopPurchaseResult Handle(const IShopData& data) override {
        if (const auto* fund = dynamic_cast<const MainChampionshipGrowthFundConfig*>(&data)) {
            ChampionshipGrowthFundController* controller = GetFund(fund->Tier);
            if (!controller) return {};
            controller->SetFundPurchased();
            SetStateChanged();
            return {true, {}};
        }
        if (const auto* pass = dynamic_cast<const MainChampionshipPassShopData*>(&data)) {
            ThrowIfNotATrack(pass->BattlePassType);
            ProgressBattlePassController* controller = GetPass(pass->Tier);
            if (!controller || pass->BattlePassType == BattlePassType::SuperBattlePass) return {};
            if (pass->BattlePassType == BattlePassType::BattlePass) controller->SetBattlePassPurchased();
            SetStateChanged();
            return {true, {}};
        }
        return {};
    }

    void Reset() override {
        for (auto& [tier, fund] : _fundOrder) fund->DailyReset();
        for (auto& [tier, pass] : _passOrder) pass->DailyReset();
    }

    std::map<PartTier, std::unique_ptr<ProgressBattlePassController>> Controllers;
    std::map<PartTier, std::unique_ptr<ChampionshipGrowthFundController>> FundsControllers;

protected:
    BaseChampionshipPassModule(LazyState<TState>& state, const ChampionshipPassConfig& config,
                               ILevelPassStatistic& levelPassStatistic, RewardsApplier& rewardsApplier,
                               ChapterPassModule* chapterPass, ILocksResolver& locksResolver,
                               std::string_view moduleName)
        : MetaModuleBase<TState>(state, moduleName), _levelPassStatistic(levelPassStatistic) {
        TState& saved = this->State();
        for (const MainChampionshipBattlePassConfig* entry : config.PassConfigs()) {
            entry->Validate();
            const PartTier tier = entry->League();
            if (Controllers.contains(tier)) ThrowDuplicate("_configs", tier);
            WaveBattlePassControllerData& record = saved.Progress[tier];
            auto controller = std::make_unique<ProgressBattlePassController>(
                *entry, record, rewardsApplier, levelPassStatistic, [this] { SetStateChanged(); },
                [this] { _rewardsCollected.Invoke(); }, locksResolver);
            _passOrder.emplace_back(tier, controller.get());
            Controllers.emplace(tier, std::move(controller));
        }
        for (const MainChampionshipGrowthFundConfig* entry : config.FundConfigs()) {
            if (FundsControllers.contains(entry->Tier)) ThrowDuplicate("_funds", entry->Tier);
            ChampionshipGrowthFundData& record = saved.Funds[entry->Tier];
            auto controller = std::make_unique<ChampionshipGrowthFundController>(
                *entry, record, rewardsApplier, [this] { SetStateChanged(); }, levelPassStatistic,
                chapterPass, locksResolver);
            _fundOrder.emplace_back(entry->Tier, controller.get());
            FundsControllers.emplace(entry->Tier, std::move(controller));
        }
    }

    void SetStateChanged() {
        this->State().SetChanged();
        _stateChanged.Invoke();
    }

private:
    [[noreturn]] static void ThrowDuplicate(std::string_view field, PartTier tier) {
        throw engine::InvalidOperationException("Championship config: " + std::string(field) +
                                                " gives the league " + std::string(engine::EnumName(tier)) +
                                                " twice");
    }

    ILevelPassStatistic& _levelPassStatistic;
    Event<> _stateChanged;
    Event<> _rewardsCollected;
    // The leagues in configuration order.
    std::vector<std::pair<PartTier, ProgressBattlePassController*>> _passOrder;
    std::vector<std::pair<PartTier, ChampionshipGrowthFundController*>> _fundOrder;
};

}  // namespace game
