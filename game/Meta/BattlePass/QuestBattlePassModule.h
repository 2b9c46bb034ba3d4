#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/messaging/EventChannel.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Time/ITimeLimited.h"
#include "game/Meta/BattlePass/PointBattlePassModule.h"
#include "game/Meta/Tasks/TaskEvents.h"

namespace game {

// The record of a quest pass: a point pass's.
class QuestBattlePassState : public PointBattlePassState {};

// A point pass fed by claimed tasks of its own task list (whose type is the pass's id), whose season is
// the period of its time source: each reset of the source starts a new season.
template <class TState, class TConfig, class TTimeSource>
class QuestBattlePassModule : public PointBattlePassModule<TState, TConfig>,
                              public ITimeLimited,
                              public IResettablePublisher {
    using Base = PointBattlePassModule<TState, TConfig>;

public:
    engine::TimeSpan GetRemainingTime() override { return _timeLimitSource.GetRemainingTime(); }
    engine::TimeSpan GetTimeUntilStart() override { return _timeLimitSource.GetTimeUntilStart(); }
    engine::Subscription OnReset(std::function<void()> handler) override {
        return _onReset.Subscriber().Subscribe([handler = std::move(handler)](const Raised&) { handler(); });
    }

    // Points for a claimed task of this pass's list; anything else is ignored.
    void Handle(const QuestOrAchievementClaimedEvent& message) {
        if (message.Diff > 0 && message.Source == this->Id()) this->AddPoints(message.Diff);
    }

    // The season's end: keeps what is still claimable, starts the new season and announces it.
    void Reset() override {
        this->SaveUnclaimedRewards();
        this->SetupBattlePass(true);
        OnResetFunc();
    }

    void SendLevelUpEvent(std::int32_t level) override {
        _levelUpExtra.Clear();
        const engine::TimeSpan left = _timeLimitSource.GetRemainingTime();
        _levelUpExtra.AddCopy("TimeUntilEnd",
                              static_cast<std::int32_t>(left.Ticks() / engine::TimeSpan::TicksPerHour));
        this->TrackLevelUp(level, _levelUpExtra);
    }

    void Dispose() override {
        _disposable.Dispose();
        _sourceReset.Dispose();
        Base::Dispose();
    }

protected:
    QuestBattlePassModule(LazyState<TState>& state, RewardsApplier& rewardsApplier,
                          engine::ISubscriber<QuestOrAchievementClaimedEvent>& claims, const TConfig& config,
                          TTimeSource& timeSource, const GlobalBattlePassConfig& globalConfig,
                          IAnalyticsProvider& analyticsProvider, std::string_view moduleName)
        : Base(state, rewardsApplier, globalConfig, analyticsProvider, config, moduleName),
          _timeLimitSource(timeSource) {
        _disposable =
            claims.Subscribe([this](const QuestOrAchievementClaimedEvent& message) { Handle(message); });
        _sourceReset = _timeLimitSource.OnReset([this] { Reset(); });
    }

    void OnResetFunc() { _onReset.Publisher().Publish(Raised{}); }

    TTimeSource& _timeLimitSource;

private:
    struct Raised {};

    engine::Subscription _disposable;
    engine::Subscription _sourceReset;
    engine::EventChannel<Raised> _onReset;
    AnalyticsParameters _levelUpExtra;
};

}  // namespace game
