/*
 * Runs a two-step offer's window, where one paid purchase unlocks a free set of rewards. Setup
 * binds the offer, fills both reward lists and shows the state the module reports. A successful
 * purchase switches the window to its bought state, after which the free button or any listed
 * close button claims the free step. The bought state is asked of the module at each tap, not
 * cached.
 */
#include "game/UI/BundleOffers/TwoStepBundleOfferWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void TwoStepBundleOfferWindow::Start() {
    // Before the base's close handler: closing a bought offer claims its free step first.
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick()
                .AddListener([this] {
                    // Closing an offer that was not bought falls through here without effect,
                    // leaving the click to the base's handler.
                    if (_data && _bundleOffersModule && _bundleOffersModule->IsTwoStepOfferBought(*_data))
                        ClaimFreeRewards();
                })
                .AddTo(DestroyCancellationToken());
    if (engine::Button* free = _freeCollectBtn.Get())
        free->OnClick().AddListener([this] { OnFreeButtonClick(); }).AddTo(DestroyCancellationToken());
    Base::Start();
}

void TwoStepBundleOfferWindow::OnLanguageChanged(const LocalizationChanged&) {
    if (!_data || !LocalizationManager) return;
    if (engine::Text* title = _title.Get())
        title->SetText(LocalizationManager->Localize(_data->TitleLocalizationKey()));
    // The key is built from the offer's name, so each offer needs its own entry ending in
    // _GetReady.
    if (engine::Text* ready = _getReady.Get())
        ready->SetText(LocalizationManager->Localize(_data->name() + "_GetReady"));
}

// Reuses the views of earlier calls and hides the surplus: two resolvable rewards with four
// existing views leave views 2 and 3 inactive. Without a container or prefab the index stays at 0,
// so every existing view is hidden. Unresolved resources take no view and leave no gap.
void TwoStepBundleOfferWindow::Fill(engine::Transform* container, const std::vector<RewardWrapper>& rewards,
                                    std::vector<engine::Ref<BundleItemView>>& views) {
    std::int32_t index = 0;
    if (container && _rewardPrefab.Get())
        for (const RewardWrapper& reward : rewards)
            if (const GameResourceBase* resource = reward.Resource.TryGet()) {
                BundleItemView& view = TransformUtils::GetOrCreateViewInChildren(
                    *container, *_rewardPrefab.Get(), views, index, nullptr);
                view.GetObject().SetActive(true);
                view.SetUp(ResourceData(resource, reward.Count));
            }
    for (std::size_t i = static_cast<std::size_t>(index); i < views.size(); ++i)
        if (BundleItemView* view = views[i].Get()) view->GetObject().SetActive(false);
}

void TwoStepBundleOfferWindow::Setup(const ByRealShopData& shopData) {
    // A wrong type leaves the pointer null before the throw, which the null checks elsewhere
    // depend on.
    _data = dynamic_cast<const TwoStepBundleOffer*>(&shopData);
    if (!_data)
        throw engine::ArgumentException("Data passed (" + shopData.Id() + ") is not a TwoStepBundleOffer");
    OnLanguageChanged(LocalizationChanged{});
    if (engine::Text* price = priceText.Get()) price->SetText(CurrentPrice());
    // Paid and free rewards need separate view lists, because views are reused by index and each
    // list belongs to one container.
    Fill(_paidRewardsContainer.Get(), _data->PaidRewards, _paidViews);
    Fill(_freeRewardsContainer.Get(), _data->FreeRewards, _freeViews);
    // Without a module the offer counts as not bought.
    SetWindowState(_bundleOffersModule && _bundleOffersModule->IsTwoStepOfferBought(*_data));
}

// Sets both object lists in opposite directions on every call, so it can be repeated and can also
// return the window to its unbought look when another offer is set up.
void TwoStepBundleOfferWindow::SetWindowState(bool purchased) {
    for (const auto& shown : _toShowOnPurchase)
        if (engine::SceneObject* object = shown.Get()) object->SetActive(purchased);
    for (const auto& hidden : _toHideOnPurchase)
        if (engine::SceneObject* object = hidden.Get()) object->SetActive(!purchased);
    if (engine::Button* buy = purchaseBtn.Get()) buy->GetObject().SetActive(!purchased);
    if (engine::Text* timer = _timerText.Get())
        timer->GetObject().SetActive(!purchased && _data && _data->HasTime());
}

void TwoStepBundleOfferWindow::OnFreeButtonClick() {
    if (_data && _bundleOffersModule && _bundleOffersModule->IsTwoStepOfferBought(*_data))
        ClaimFreeRewards();
    else
        PurchaseExternally();
}

void TwoStepBundleOfferWindow::ClaimFreeRewards() {
    if (!_data || !_bundleOffersModule) return;
    std::vector<AppliedRewardData> rewards = _bundleOffersModule->ProcessMultiStepBundleOffer(*_data);
    // An empty result means nothing was granted, so no reward window opens.
    if (!rewards.empty() && _rewardWindowHelper)
        _rewardWindowHelper->DisplayRewards(std::move(rewards), Params.Token, false, true).Forget();
}

void TwoStepBundleOfferWindow::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    SendPurchasedEvent();
    if (_rewardWindowHelper && !rewards.empty())
        _rewardWindowHelper->DisplayRewards(std::move(rewards), Params.Token, false, true).Forget();
    // The purchase has just succeeded, so the state is set directly without asking the module.
    SetWindowState(true);
}

}  // namespace game
