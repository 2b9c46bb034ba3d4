#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/IdleMonetization/BundleOffers/DefaultBundleOffer.h"

namespace game {

// One part of a segmented offer's rewards.
struct BundleSegment {
    std::vector<RewardWrapper> Rewards;

    template <class V>
    void Visit(V& v) {
        v("Rewards", Rewards);
    }
};

// Bought once; its rewards are then claimed segment by segment, each once TimeBetweenSegments has passed
// since the previous claim. The purchase grants the first segment.
class SegmentedBundleOffer final : public DefaultBundleWithVideo {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.SegmentedBundleOffer";

    SerializedTime TimeBetweenSegments;
    std::vector<BundleSegment> BundleSegments;

    // The segments hold the rewards: an empty list.
    std::optional<std::vector<ResourceRewardData>> GetRewards() const override {
        return std::vector<ResourceRewardData>{};
    }

    template <class V>
    void Visit(V& v) {
        DefaultBundleWithVideo::Visit(v);
        v("TimeBetweenSegments", TimeBetweenSegments);
        v("BundleSegments", BundleSegments);
    }
};

}  // namespace game
