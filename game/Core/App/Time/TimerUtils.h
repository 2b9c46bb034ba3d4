#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/Time/ITimedObject.h"

namespace game {

// The common questions about a timed object, answered on the game clock.
class TimerUtils {
public:
    using Dependencies = engine::TypeList<ITimeProvider&>;
    explicit TimerUtils(ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

    engine::TimeSpan GetPassedTime(engine::DateTime from) const;
    // Negative once the time is over.
    engine::TimeSpan GetTimeLeft(const ITimedObject& timedObject, engine::DateTime startTime) const;
    // Whether some time is left (strictly more than zero); `timeLeft` receives GetTimeLeft.
    bool HasTimeLeft(const ITimedObject& timedObject, engine::DateTime startTime,
                     engine::TimeSpan& timeLeft) const;

private:
    ITimeProvider& _timeProvider;
};

}  // namespace game
