#pragma once

#include <cstdint>

#include "game/Meta/StreamHighlights/StreamHighlightsRankType.h"

namespace game {

// One achievement rank: the stacks of the ranks' effect held at it (a running total), the points needed
// from the previous rank-up to reach it, and its tier.
struct StreamHighlightsRank {
    float EffectApplyCount = 0;
    std::int32_t Points = 0;
    StreamHighlightsRankType Type = StreamHighlightsRankType::Default;

    template <class V>
    void Visit(V& v) {
        v("EffectApplyCount", EffectApplyCount);
        v("Points", Points);
        v("Type", Type);
    }
};

// A rank as the screens show it: its tier and its number inside the tier (counting down), with the
// points it needs. Equal by tier and number.
struct RankInfo {
    StreamHighlightsRankType Type = StreamHighlightsRankType::Default;
    std::int32_t RankNumber = 0;
    std::int32_t PointsRequired = 0;

    friend bool operator==(const RankInfo& a, const RankInfo& b) {
        return a.Type == b.Type && a.RankNumber == b.RankNumber;
    }
};

}  // namespace game
