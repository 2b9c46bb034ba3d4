#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/GameResources/Grade.h"

namespace game {

// One item of an offer's replacement rewards: the resource's id and the item's grade.
struct BundleOfferOverrideItem {
    std::string DefId;
    game::Grade Grade = game::Grade::Common;

    template <class V>
    void Visit(V& v) {
        v("DefId", DefId);
        v("Grade", Grade);
    }
};

// A replacement of an offer's store product id and rewards.
struct BundleOfferOverrideData {
    std::string InAppId;
    std::vector<BundleOfferOverrideItem> Rewards;

    template <class V>
    void Visit(V& v) {
        v("InAppId", InAppId);
        v("Rewards", Rewards);
    }
};

// How far a bought segmented offer has been claimed.
struct SegmentedBundleClaimData {
    std::int32_t SegmentsClaimed = 0;
    engine::DateTime LastClaimTime = engine::DateTime::MinValue;

    template <class V>
    void Visit(V& v) {
        v("SegmentsClaimed", SegmentsClaimed);
        v("LastClaimTime", LastClaimTime);
    }
};

// The bundle offers' record, every key an offer's id: the offers ended for good, the start of every
// running offer, the last start of the adaptive ones, the overrides, the claims of bought segmented
// offers and the two-step offers whose paid step was bought.
class BundleOffersState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.BundleOffersState";

    std::set<std::string, std::less<>> shownBundleOffers;
    std::map<std::string, engine::DateTime, std::less<>> currentBundleOffers;
    std::map<std::string, engine::DateTime, std::less<>> lastStartTime;
    std::map<std::string, BundleOfferOverrideData, std::less<>> overrideData;
    bool PoiChecked = false;
    std::map<std::string, SegmentedBundleClaimData, std::less<>> SegmentedBundleOffers;
    std::set<std::string, std::less<>> TwoStepBundleOffers;

    template <class V>
    void Visit(V& v) {
        v("shownBundleOffers", shownBundleOffers);
        v("currentBundleOffers", currentBundleOffers);
        v("lastStartTime", lastStartTime);
        v("overrideData", overrideData);
        v("PoiChecked", PoiChecked);
        v("SegmentedBundleOffers", SegmentedBundleOffers);
        v("TwoStepBundleOffers", TwoStepBundleOffers);
    }
};

}  // namespace game
