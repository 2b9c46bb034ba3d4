/*
 * Runs the no-ads offer as a pop-up on top of NoAdsSubscriptionView. SetParameters picks the
 * current offer step, reports a pop-up the game opened itself, and sets up the view. OnEnable and
 * Close keep _isShown in step with the window, and a successful purchase publishes its rewards in
 * battle, passes them to the base view and closes.
 */
#include "game/UI/Subscriptions/NoAdsBuyPopUpWindow.h"

#include <memory>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"

namespace game {

void NoAdsBuyPopUpWindow::InjectFrom(engine::Container& resolver) {
    NoAdsSubscriptionView::InjectFrom(resolver);
    // The base call injects only the base's dependencies; this class's own Inject hides the base's
    // and needs its own call.
    engine::detail::InjectMethod(*this, resolver);
}

void NoAdsBuyPopUpWindow::SetParameters(BuySubscriptionPopUpData parameters) {
    // Comes first because the analytics call and Setup below both read the product that this step
    // selects.
    SetupDiscountData();
    if (!parameters.OpenedByPlayer && WindowAnalytics() && Data())
        WindowAnalytics()->TrackPurchasePopUp(Data()->InAppId());
    SetPurchaseSource(parameters.Source);
    if (const ByRealShopData* current = Data(); current && IsInjected()) Setup(*current);
}

void NoAdsBuyPopUpWindow::Start() {
    NoAdsSubscriptionView::Start();
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void NoAdsBuyPopUpWindow::OnEnable() {
    NoAdsSubscriptionView::OnEnable();
    _isShown.SetValue(true);
}

void NoAdsBuyPopUpWindow::Close() {
    GetObject().SetActive(false);
    _isShown.SetValue(false);
}

void NoAdsBuyPopUpWindow::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    // What the purchase granted, not the product's list: a repeat purchase grants no first-purchase
    // rewards, and announcing them would credit the battle with rewards nobody received.
    if (_inBattle && _rewardsPub && !rewards.empty()) {
        std::vector<std::shared_ptr<const IRewardCellData>> claimed;
        for (const AppliedRewardData& applied : rewards)
            for (ResourceRewardData& entry : applied.ToResourceRewardData())
                claimed.push_back(std::make_shared<ResourceRewardData>(std::move(entry)));
        _rewardsPub->Publish(RewardsClaimedEvent(std::move(claimed),
                                                 std::string(IdleSubscriptionsModule::FirstPurchaseSource)));
    }
    // The rewards are moved away here, so this has to follow the loop that reads them.
    NoAdsSubscriptionView::OnSuccessfulPurchase(std::move(rewards));
    Close();
}

}  // namespace game
