#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardPlaceShared.h"

namespace game {

// The prize table of a group.
struct LeaderboardPrizesShared {
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.LeaderboardPrizesShared";

    std::optional<std::vector<LeaderboardPlaceShared>> Places;

    // The first entry whose range holds `index` (earlier entries win an overlap); none when no entry does.
    const LeaderboardPlaceShared* GetRewardForPlace(std::int32_t index) const {
        if (!Places) return nullptr;
        for (const LeaderboardPlaceShared& place : *Places) {
            if (place.PlaceFrom <= index && index <= place.PlaceTo) return &place;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("Places", Places);
    }
};

}  // namespace game
