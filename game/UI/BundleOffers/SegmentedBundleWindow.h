#pragma once

#include <string_view>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/SegmentedBundleOffer.h"
#include "game/UI/BundleOffers/BundleOfferWindowBase.h"
#include "game/UI/BundleOffers/BundleSegmentView.h"

namespace game {

class SegmentedBundleWindow;

struct SegmentedBundleParameters : public BundleOfferParameters<SegmentedBundleOffer> {
    using BundleOfferParameters::BundleOfferParameters;
};

// The window of a segmented offer: its segments by day, bought once, then claimed one at a time; after
// the purchase its buy button is gone for good, and a collect button or the countdown to the next segment
// takes its place.
class SegmentedBundleWindow : public BundleOfferWindowBase<BundleOffersModule, SegmentedBundleOffer,
                                                           SegmentedBundleWindow, SegmentedBundleParameters> {
public:
    static constexpr std::string_view TypeName = "SegmentedBundleWindow";
    using Base = BundleOfferWindowBase<BundleOffersModule, SegmentedBundleOffer, SegmentedBundleWindow,
                                       SegmentedBundleParameters>;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _profit;
    engine::Ref<engine::Transform> _segmentsContainer;
    engine::Ref<BundleSegmentView> _segmentPrefab;
    engine::Ref<engine::Button> _collectBtn;
    engine::Ref<engine::Button> _countdownBtn;
    engine::Ref<engine::Text> _countdownText;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    // Grants the next segment; the shared purchase flag is set meanwhile and cleared however it ends.
    void ClaimSegment();

    const std::vector<engine::Ref<BundleSegmentView>>& Segments() const { return _segments; }

    template <class V>
    void Visit(V& v) {
        Base::Visit(v);
        v("_title", _title);
        v("_profit", _profit);
        v("_segmentsContainer", _segmentsContainer);
        v("_segmentPrefab", _segmentPrefab);
        v("_collectBtn", _collectBtn);
        v("_countdownBtn", _countdownBtn);
        v("_countdownText", _countdownText);
    }

protected:
    void Setup(const ByRealShopData& shopData) override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    void UpdateState();
    void SetupButton(bool bought, bool canClaimNext);

    std::vector<engine::Ref<BundleSegmentView>> _segments;
    const SegmentedBundleOffer* _data = nullptr;
    bool _countingDown = false;
};

}  // namespace game
