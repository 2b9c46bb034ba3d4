#pragma once

#include <cstdint>
#include <string_view>

#include "game/Meta/BattlePass/BattlePassModuleBase.h"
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
class PointBattlePassModule : public BattlePassModuleBase<TState> {
public:
    const game::BattlePassConfig& BattlePassConfig() const override { return _config; }
    const TConfig& Config() const { return _config; }

    bool IsLevelUnlocked(std::int32_t level) override {
        const IBattlePassStep* step = nullptr;
        if (!this->BattlePassContainsStep(level, step)) return false;
        const auto* pointStep = dynamic_cast<const PointBattlePassStep*>(step);
        return pointStep && this->State().points >= pointStep->pointsToUnlock;
    }

    void ResetState() override {
        BattlePassModuleBase<TState>::ResetState();
        this->State().points = 0;
    }

    // Adds the points, opens the levels now reached and tells the screens when a reward waits.
    void AddPoints(std::int32_t count) {
        this->State().points += count;
        this->State().SetChanged();
        UpdateTotalCount();
        this->UpdateStepsUnlockState();
        if (this->HasRewardsToClaim()) this->PublishStateUpdated();
    }

    // The points as a total the screens show.
    std::int32_t TotalCount() const { return _totalCount; }

protected:
    PointBattlePassModule(LazyState<TState>& state, RewardsApplier& rewardsApplier,
                          const GlobalBattlePassConfig& globalConfig, IAnalyticsProvider& analyticsProvider,
                          const TConfig& config, std::string_view moduleName)
        : BattlePassModuleBase<TState>(state, rewardsApplier, globalConfig, analyticsProvider, moduleName),
          _config(config) {
        config.Validate();
    }

    void UpdateTotalCount() { _totalCount = this->State().points; }

    const TConfig& _config;

private:
    std::int32_t _totalCount = 0;
};

}  // namespace game
