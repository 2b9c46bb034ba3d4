#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/TwoStepBundleOffer.h"
#include "game/UI/BundleOffers/BundleItemView.h"
#include "game/UI/BundleOffers/BundleOfferWindowBase.h"

namespace game {

class TwoStepBundleOfferWindow;

struct TwoStepBundleOfferParameters : public BundleOfferParameters<TwoStepBundleOffer> {
    using BundleOfferParameters::BundleOfferParameters;
};

// The window of a two-step offer: the paid rewards, bought through the store, and the free rewards after
// them, claimed with the free button or by closing the window. A bought offer shows no price and no buy
// button, so it is never charged twice.
class TwoStepBundleOfferWindow
    : public BundleOfferWindowBase<BundleOffersModule, TwoStepBundleOffer, TwoStepBundleOfferWindow,
                                   TwoStepBundleOfferParameters> {
public:
    static constexpr std::string_view TypeName = "TwoStepBundleOfferWindow";
    using Base = BundleOfferWindowBase<BundleOffersModule, TwoStepBundleOffer, TwoStepBundleOfferWindow,
                                       TwoStepBundleOfferParameters>;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _getReady;
    engine::Ref<engine::Transform> _paidRewardsContainer;
    engine::Ref<engine::Transform> _freeRewardsContainer;
    engine::Ref<BundleItemView> _rewardPrefab;
    engine::Ref<engine::Button> _freeCollectBtn;
    std::vector<engine::Ref<engine::SceneObject>> _toShowOnPurchase;
    std::vector<engine::Ref<engine::SceneObject>> _toHideOnPurchase;

    void Start() override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    // The free rewards, when the paid step was bought; before it, the purchase.
    void OnFreeButtonClick();

    template <class V>
    void Visit(V& v) {
        Base::Visit(v);
        v("_title", _title);
        v("_getReady", _getReady);
        v("_paidRewardsContainer", _paidRewardsContainer);
        v("_freeRewardsContainer", _freeRewardsContainer);
        v("_rewardPrefab", _rewardPrefab);
        v("_freeCollectBtn", _freeCollectBtn);
        v("_toShowOnPurchase", _toShowOnPurchase);
        v("_toHideOnPurchase", _toHideOnPurchase);
    }

protected:
    void Setup(const ByRealShopData& shopData) override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    void SetWindowState(bool purchased);
    void ClaimFreeRewards();
    void Fill(engine::Transform* container, const std::vector<RewardWrapper>& rewards,
              std::vector<engine::Ref<BundleItemView>>& views);

    const TwoStepBundleOffer* _data = nullptr;
    std::vector<engine::Ref<BundleItemView>> _paidViews;
    std::vector<engine::Ref<BundleItemView>> _freeViews;
};

}  // namespace game
