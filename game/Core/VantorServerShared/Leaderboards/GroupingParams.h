#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The values by which the server places the player in a leaderboard group.
struct GroupingParams {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.GroupingParams";

    std::int32_t CurrentTier = 0;
    std::int32_t MaxWave = 0;

    GroupingParams() = default;
    GroupingParams(std::int32_t currentTier, std::int32_t maxWave)
        : CurrentTier(currentTier), MaxWave(maxWave) {}

    template <class V>
    void Visit(V& v) {
        v("CurrentTier", CurrentTier);
        v("MaxWave", MaxWave);
    }
};

}  // namespace game
