/*
 * Turns a float duration into a TimeSpan through the TimeSpan factory that matches its unit.
 */
#include "game/Utils/CustomPropertyAttributes/TimeDisplayAttribute.h"

#include "engine/core/Exceptions.h"

namespace game {

engine::TimeSpan TimeDisplayAttribute::GetTimeSpan(float value, TimeIn unit) {
    const double amount = value;
    switch (unit) {
        case TimeIn::Milliseconds:
            return engine::TimeSpan::FromMilliseconds(amount);
        case TimeIn::Seconds:
            return engine::TimeSpan::FromSeconds(amount);
        case TimeIn::Minutes:
            return engine::TimeSpan::FromMinutes(amount);
        case TimeIn::Hours:
            return engine::TimeSpan::FromHours(amount);
        case TimeIn::Days:
            return engine::TimeSpan::FromDays(amount);
    }
    // Reached only when unit holds a number outside the enumerators, for example after a cast. The
    // switch has no default, which lets compilers warn when a new unit has no case.
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'timeIn')");
}

}  // namespace game
