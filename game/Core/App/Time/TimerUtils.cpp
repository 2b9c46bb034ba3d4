/*
 * Builds each answer on the one before: passed time from the game clock, time left from passed
 * time, and the yes or no from time left.
 */
#include "game/Core/App/Time/TimerUtils.h"

namespace game {

engine::TimeSpan TimerUtils::GetPassedTime(engine::DateTime from) const {
    return _timeProvider.GetTime() - from;
}

engine::TimeSpan TimerUtils::GetTimeLeft(const ITimedObject& timedObject, engine::DateTime startTime) const {
    // A 60-minute object started 40 minutes ago has 20 left.
    return timedObject.Duration() - GetPassedTime(startTime);
}

bool TimerUtils::HasTimeLeft(const ITimedObject& timedObject, engine::DateTime startTime,
                             engine::TimeSpan& timeLeft) const {
    timeLeft = GetTimeLeft(timedObject, startTime);
    return timeLeft > engine::TimeSpan::Zero;
}

}  // namespace game
