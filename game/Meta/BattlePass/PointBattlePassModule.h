/*
 * Opens pass levels by gathered points. The points live in the saved state and _totalCount mirrors
 * them for the screens, so code that writes State().points has to refresh the mirror too, as
 * AddPoints and ResetState do. The configuration is held by reference and must outlive the module.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "game/Meta/BattlePass/BattlePassModuleBase.h"
#include "game/Meta/BattlePass/IPointBattlePassModule.h"
#include "game/Meta/BattlePass/PointBattlePassConfig.h"

namespace game {

// The record of a point pass: the points gathered this season.
class PointBattlePassState : public BattlePassState {
public:
    std::int32_t points = 0;

    template <class V>
    void Visit(V& v) {
        BattlePassState::Visit(v);
        v("points", points);
    }
};

// A pass whose levels open by points: a level is reached once the points come to its pointsToUnlock.
// The configuration is checked when the pass is made.
template <class TState, class TConfig>
class PointBattlePassModule : public BattlePassModuleBase<TState>, public IPointBattlePassModule {
public:
    const game::BattlePassConfig& BattlePassConfig() const override { return _config; }
    const TConfig& Config() const { return _config; }

    bool IsLevelUnlocked(std::int32_t level) override {
        const IBattlePassStep* step = nullptr;
        if (!this->BattlePassContainsStep(level, step)) return false;
        const auto* pointStep = dynamic_cast<const PointBattlePassStep*>(step);
        // Reaching the threshold is enough: with pointsToUnlock 100, 100 points open the level and
        // 99 do not. A step of another type makes the cast null and stays locked.
        return pointStep && this->State().points >= pointStep->pointsToUnlock;
    }

    void ResetState() override {
        BattlePassModuleBase<TState>::ResetState();
        // The points and their mirror go to zero together, so the screens do not keep showing the
        // old season's total.
        this->State().points = 0;
        _totalCount.SetValue(0);
    }

    // Adds the points, opens the levels now reached and tells the screens once when a reward waits.
    void AddPoints(std::int32_t count) {
        this->State().points += count;
        this->State().SetChanged();
        UpdateTotalCount();
        // Runs after the points are raised and before the claim check, so that check can count
        // levels opened by this very call.
        this->UpdateStepsUnlockState();
        if (this->HasRewardsToClaim()) this->PublishStateUpdated();
    }

    engine::ReadOnlyReactiveProperty<std::int32_t>& TotalCount() override { return _totalCount; }

    std::pair<std::int32_t, std::int32_t> GetLevelPointBorders(std::int32_t level) override {
        const std::vector<BattlePassStepItem>& items = this->GetActiveSteps();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* step = dynamic_cast<const PointBattlePassStep*>(items[i].first);
            if (!step || step->level != level) continue;
            // The first level is measured from 0. With thresholds 100 and 250 and 180 points, the
            // first level gives (180, 100) and the second gives (80, 150).
            std::int32_t previous = 0;
            if (i > 0) {
                if (const auto* before = dynamic_cast<const PointBattlePassStep*>(items[i - 1].first))
                    previous = before->pointsToUnlock;
            }
            return {this->State().points - previous, step->pointsToUnlock - previous};
        }
        return {0, 0};
    }

protected:
    PointBattlePassModule(LazyState<TState>& state, RewardsApplier& rewardsApplier,
                          const GlobalBattlePassConfig& globalConfig, IAnalyticsProvider& analyticsProvider,
                          const TConfig& config, std::string_view moduleName)
        : BattlePassModuleBase<TState>(state, rewardsApplier, globalConfig, analyticsProvider, moduleName),
          _config(config) {
        // A throw here ends construction before the saved points are published.
        config.Validate();
        UpdateTotalCount();
    }

    void UpdateTotalCount() { _totalCount.SetValue(this->State().points); }

    const TConfig& _config;

private:
    engine::ReactiveProperty<std::int32_t> _totalCount{0};
};

}  // namespace game
