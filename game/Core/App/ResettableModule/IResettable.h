#pragma once

#include <functional>

#include "engine/messaging/Subscription.h"

namespace game {

// Something that renews itself at a reset.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

// Reset at the first tick of each new UTC day.
class IDailyResettable : public virtual IResettable {};

// Reset at the first tick of each new week (Monday 00:00 UTC).
class IWeeklyResettable : public virtual IResettable {};

// A module that announces resets of its own (leaderboards, events, passes).
class IResettablePublisher : public virtual IResettable {
public:
    // Calls `handler` after each of the module's resets until the subscription is disposed.
    virtual engine::Subscription OnReset(std::function<void()> handler) = 0;
};

}  // namespace game
