/*
 * Joins the group, the place and the score of a result with the rewards it earned, using the same
 * RewardWrapperShared entries as the prize table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/VantorServerShared/Guid.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardWrapperShared.h"

namespace game {

// A leaderboard reward the player has not claimed yet.
struct RewardDataShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.RewardDataShared";

    // Until it is filled, all bytes are zero and Guid::IsEmpty returns true.
    Guid GroupId;
    std::int32_t Place = 0;
    float Score = 0;
    std::optional<std::string> Icon;
    std::optional<std::vector<RewardWrapperShared>> Rewards;

    template <class V>
    void Visit(V& v) {
        v("GroupId", GroupId);
        v("Place", Place);
        v("Score", Score);
        v("Icon", Icon);
        v("Rewards", Rewards);
    }
};

}  // namespace game
