/*
 * Ties a range of places to an icon and a list of rewards; LeaderboardPrizesShared looks through
 * such entries for the one holding a given place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/VantorServerShared/Leaderboards/Data/RewardWrapperShared.h"

namespace game {

// The prize of the places PlaceFrom to PlaceTo, both included.
struct LeaderboardPlaceShared {
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.LeaderboardPlaceShared";

    // With 4 and 10 the entry covers seven places. A PlaceFrom above PlaceTo matches nothing, and
    // the defaults match only index 0.
    std::int32_t PlaceFrom = 0;
    std::int32_t PlaceTo = 0;
    std::optional<std::string> Icon;
    std::optional<std::vector<RewardWrapperShared>> Rewards;

    template <class V>
    void Visit(V& v) {
        v("PlaceFrom", PlaceFrom);
        v("PlaceTo", PlaceTo);
        v("Icon", Icon);
        v("Rewards", Rewards);
    }
};

}  // namespace game
