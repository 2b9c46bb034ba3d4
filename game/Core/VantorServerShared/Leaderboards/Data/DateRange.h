#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

// One scheduled leaderboard season, with the time until which its groups are filled.
struct DateRange {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.DateRange";

    engine::DateTime StartDate;
    engine::DateTime FillingEndDate;
    engine::DateTime EndDate;

    template <class V>
    void Visit(V& v) {
        v("StartDate", StartDate);
        v("FillingEndDate", FillingEndDate);
        v("EndDate", EndDate);
    }
};

}  // namespace game
