#pragma once

#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"

namespace game {

// Open once strictly more than `time` has passed since the game's first start on this device.
class ByTimeFromFirstStartLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByTimeFromFirstStartLock";
    SerializedTime time;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("time", time);
    }
};

// Open on the listed days of the week of the game clock's UTC date.
class ByWeekDay final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByWeekDay";
    std::vector<engine::DayOfWeek> Days;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Days", Days);
    }
};

// Open from DateFrom (inclusive) until DateTo (exclusive); a DateTo of zero or the Unix epoch is not
// set. The dates are compared with the UTC game clock as they stand.
class ByDateLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByDateLock";
    engine::DateTime DateFrom;
    engine::DateTime DateTo;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("DateFrom", DateFrom);
        v("DateTo", DateTo);
    }
};

}  // namespace game
