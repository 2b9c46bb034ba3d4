/*
 * Carries a group's members together with the player's own place and points, each field tied to a
 * fixed element number. Layout selects the numbered form, and Visit supplies the numbers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/VantorServerShared/Guid.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardUserDataShared.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"

namespace game {

// The player's current leaderboard group; travels as an array of 7 whose element 2 is unused.
struct LeaderboardGroupDataShared {
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.LeaderboardGroupDataShared";
    static constexpr RecordLayout Layout = RecordLayout::Index;

    Guid GroupId;
    engine::DateTime EndTime;
    std::optional<std::vector<LeaderboardUserDataShared>> Users;
    bool IsFilled = false;
    std::int32_t YourPlace = 0;
    float YourPoints = 0;

    template <class V>
    void Visit(V& v) {
        v(0, "GroupId", GroupId);
        v(1, "EndTime", EndTime);
        // The number goes from 1 to 3 on purpose. Closing the gap would move Users and the fields
        // after it to other elements than the server uses.
        v(3, "Users", Users);
        v(4, "IsFilled", IsFilled);
        v(5, "YourPlace", YourPlace);
        v(6, "YourPoints", YourPoints);
    }
};

}  // namespace game
