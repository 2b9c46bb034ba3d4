/*
 * Describes leaderboard configurations as a small class tree: common fields at the root, durations
 * in a middle class, and three leaf kinds that add their own field. Each Visit names its class's
 * fields and then calls its direct base's Visit, so a leaf reaches the whole chain. Nothing here
 * is virtual, so the caller must hold the concrete type: Visit through a LeaderboardConfigShared
 * reference passes only the eight root fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/DateRange.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardPrizesShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/ObjectId.h"
#include "game/Core/VantorServerShared/Leaderboards/GroupingDescriptor.h"

namespace game {

// How the server configures a leaderboard (shared with the server; the game never sends or reads
// one). Only the leaf kinds travel; a kind's own fields come first in its map, then its bases'.
class LeaderboardConfigShared {
public:
    ObjectId Id;
    std::optional<std::string> Type;
    bool IsActive = true;
    std::int32_t TargetGroupSize = 0;
    std::int32_t MinSizeToShow = 0;
    std::optional<LeaderboardPrizesShared> Rewards;
    std::optional<std::vector<GroupingDescriptor>> Grouping;
    engine::DateTime StartDate;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Type", Type);
        v("IsActive", IsActive);
        v("TargetGroupSize", TargetGroupSize);
        v("MinSizeToShow", MinSizeToShow);
        v("Rewards", Rewards);
        v("Grouping", Grouping);
        v("StartDate", StartDate);
    }
};

// Has no TypeName of its own, unlike the three leaf kinds; it only shares the two durations
// between the basic and periodical ones.
class TimeLimitedLeaderboardConfigShared : public LeaderboardConfigShared {
public:
    engine::TimeSpan Duration;
    engine::TimeSpan FillDuration;

    template <class V>
    void Visit(V& v) {
        v("Duration", Duration);
        v("FillDuration", FillDuration);
        // The qualified name is needed because this Visit hides the base's; unqualified, the call
        // would recurse into itself.
        LeaderboardConfigShared::Visit(v);
    }
};

class BasicLeaderboardConfigShared : public TimeLimitedLeaderboardConfigShared {
public:
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.BasicLeaderboardConfigShared";
    engine::TimeSpan CooldownForUser;

    template <class V>
    void Visit(V& v) {
        v("CooldownForUser", CooldownForUser);
        // The resulting order is CooldownForUser, Duration, FillDuration, then Id through
        // StartDate.
        TimeLimitedLeaderboardConfigShared::Visit(v);
    }
};

class PeriodicalLeaderboardConfigShared : public TimeLimitedLeaderboardConfigShared {
public:
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.PeriodicalLeaderboardConfigShared";
    engine::TimeSpan Period;

    template <class V>
    void Visit(V& v) {
        v("Period", Period);
        TimeLimitedLeaderboardConfigShared::Visit(v);
    }
};

// Derives from the root directly, so it carries a list of date ranges and no Duration or
// FillDuration, yet still has the root's StartDate.
class ScheduledLeaderboardConfigShared : public LeaderboardConfigShared {
public:
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.ScheduledLeaderboardConfigShared";
    std::optional<std::vector<DateRange>> ScheduleDates;

    template <class V>
    void Visit(V& v) {
        v("ScheduleDates", ScheduleDates);
        LeaderboardConfigShared::Visit(v);
    }
};

}  // namespace game
