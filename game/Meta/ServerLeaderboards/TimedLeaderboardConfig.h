#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Locks/Lock.h"
#include "game/Meta/ServerLeaderboards/LeaderboardConfig.h"

namespace game {

// A local leaderboard that runs in repeating periods of whole days: active, then shown as completed,
// then resting until the next period may start.
class ITimedLeaderboardConfig {
public:
    virtual ~ITimedLeaderboardConfig() = default;
    virtual const game::Lock* ActivationLock() const = 0;
    virtual std::int32_t DurationDays() const = 0;
    virtual bool IsRepeatable() const = 0;
    virtual std::int32_t CompletedStateDuration() const = 0;
    virtual std::int32_t InactiveStateDuration() const = 0;
};

// A configuration used in place of this one for the player's introductory period.
template <class T>
class IFirstConfigOverride {
public:
    virtual ~IFirstConfigOverride() = default;
    // None when there is no introductory configuration.
    virtual const T* FirstOverride() const = 0;
    virtual void SetFirstOverride(const T* value) = 0;
};

// The timed configuration of a local leaderboard of kind T (T derives from TimedLeaderboardConfig<T>).
template <class T>
class TimedLeaderboardConfig : public LeaderboardConfig,
                               public ITimedLeaderboardConfig,
                               public IFirstConfigOverride<T> {
public:
    std::shared_ptr<game::Lock> activationLock;
    std::int32_t periodInDays = 0;
    bool isRepeatable = false;
    std::int32_t completedPeriodInDays = 0;
    std::int32_t cooldownPeriodInDays = 0;
    DefinitionRef<T> firstOverride;

    const game::Lock* ActivationLock() const override { return activationLock.get(); }
    std::int32_t DurationDays() const override { return periodInDays; }
    bool IsRepeatable() const override { return isRepeatable; }
    std::int32_t CompletedStateDuration() const override { return completedPeriodInDays; }
    std::int32_t InactiveStateDuration() const override { return cooldownPeriodInDays; }
    const T* FirstOverride() const override { return firstOverride.TryGet(); }
    void SetFirstOverride(const T* value) override { firstOverride = DefinitionRef<T>(value); }

    template <class V>
    void Visit(V& v) {
        LeaderboardConfig::Visit(v);
        v("activationLock", activationLock);
        v("periodInDays", periodInDays);
        v("isRepeatable", isRepeatable);
        v("completedPeriodInDays", completedPeriodInDays);
        v("cooldownPeriodInDays", cooldownPeriodInDays);
        v("FirstOverride", firstOverride);
    }
};

// The configuration of the local followers leaderboard.
class FollowersLeaderboardConfig final : public TimedLeaderboardConfig<FollowersLeaderboardConfig> {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.FollowersLeaderboardConfig";

    template <class V>
    void Visit(V& v) {
        TimedLeaderboardConfig::Visit(v);
    }
};

}  // namespace game
