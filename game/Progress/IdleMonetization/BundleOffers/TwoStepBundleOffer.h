#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

namespace game {

// A paid step, then a free one: the purchase grants PaidRewards, the claim after it FreeRewards and ends
// the offer.
class TwoStepBundleOffer final : public BundleOfferBase {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.TwoStepBundleOffer";

    std::vector<RewardWrapper> PaidRewards;
    std::vector<RewardWrapper> FreeRewards;

    UiWindowShowType Placement() const override { return UiWindowShowType::MainPage; }
    std::optional<std::vector<ResourceRewardData>> GetRewards() const override {
        return std::vector<ResourceRewardData>{};
    }

    template <class V>
    void Visit(V& v) {
        BundleOfferBase::Visit(v);
        v("PaidRewards", PaidRewards);
        v("FreeRewards", FreeRewards);
    }
};

}  // namespace game
