/*
 * Shows the current step of a timed no-ads offer chain and moves on when it runs out.
 * SetupDiscountData asks the purchases module for the step, puts its product into data and works
 * out the countdown; Setup then draws the instant reward and the discount from that product.
 * Refresh counts down and, at zero, repeats both steps in that order. The _timedData, _startTime
 * and _showTimer fields link the two paths, and ownership hides the offer parts.
 */
#include "game/UI/Subscriptions/NoAdsSubscriptionView.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Injectable.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesModule.h"
#include "game/Utils/Decimal.h"
#include "game/Utils/Extensions/CultureUtils.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void NoAdsSubscriptionView::InjectFrom(engine::Container& resolver) {
    SubscriptionView::InjectFrom(resolver);
    engine::detail::InjectMethod(*this, resolver);
}

bool NoAdsSubscriptionView::IsBought() const {
    // Without the module the subscription counts as not owned, so the offer parts may show.
    return Module && Module->NoAds();
}

void NoAdsSubscriptionView::Start() {
    // The step is chosen before the base view starts, so data already holds the step's product by
    // then.
    SetupDiscountData();
    SubscriptionView::Start();
}

void NoAdsSubscriptionView::SetupDiscountData() {
    const TimedRealShopData* chain = realShopData.Get();
    // Without a chain or the purchases module, data and the timer fields stay as they are.
    if (!chain || !_timedRealPurchasesModule) return;
    bool isNew = false;
    _timedData = _timedRealPurchasesModule->GetShopData(*chain, _startTime, isNew);
    // The cast also rejects a step that holds another kind of product; the error below then names
    // that product, or the chain if the step has none.
    const auto* product =
        _timedData ? dynamic_cast<const NoAdsSubscriptionProduct*>(_timedData->ShopData.Get()) : nullptr;
    if (!product) {
        const std::string name =
            _timedData && _timedData->ShopData.Get() ? _timedData->ShopData.Get()->Id() : chain->Id();
        throw engine::ArgumentException(StringFormat::Format("Invalid Shop Data: {0}", {name}));
    }
    data = DefinitionRef<ByRealShopData>(product);
    const engine::TimeSpan left = _timedRealPurchasesModule->TimeLeft(*_timedData, _startTime);
    _showTimer = !_timedData->HideTimer && left.Ticks() > 0 && !IsBought();
    // The cast drops the fraction, so 59.9 seconds left are stored as 59.
    _timeLeftInSeconds = static_cast<std::int32_t>(left.TotalSeconds());
    if (engine::Text* timer = _timerText.Get()) {
        timer->GetObject().SetActive(_showTimer);
        if (_showTimer) WriteTimer(left);
    }
}

void NoAdsSubscriptionView::WriteTimer(engine::TimeSpan left) {
    if (engine::Text* timer = _timerText.Get())
        timer->SetText(FormatExtensions::PrettifyShort(left, true, true));
}

void NoAdsSubscriptionView::Setup(const ByRealShopData& shopData) {
    SubscriptionView::Setup(shopData);
    UpdateInstantReward();
    UpdateDiscountVisuals();
}

void NoAdsSubscriptionView::UpdateInstantReward() {
    const SubscriptionProductBase* product = Base();
    // The check for a non-empty reward list has to pass before InstantReward is read below.
    const bool shown = !IsBought() && product && !product->FirstPurchaseRewards.empty();
    if (engine::SceneObject* reward = _instantReward.Get()) reward->SetActive(shown);
    if (!shown) return;
    const ResourceRewardData& instant = product->InstantReward();
    if (engine::Text* count = _instantRewardCount.Get())
        count->SetText(FormatExtensions::Prettify(instant.resCount));
    if (engine::Image* icon = _instantRewardIcon.Get()) {
        if (const GameResourceBase* resource = instant.resource.Get()) icon->SetSprite(resource->Icon());
    }
}

std::string NoAdsSubscriptionView::OldPrice() const {
    const auto* product = dynamic_cast<const NoAdsSubscriptionProduct*>(Data());
    if (!product || !Store()) return {};
    const double current = Store()->GetPrice(product->InAppId()).ToDouble();
    // Reverses the discount: a price of 7.50 at 25 percent off gives a factor of 0.75 and an old
    // price of 10.00. At 100 percent the factor is 0, and the current price is used instead of
    // dividing by zero.
    const double factor = 1.0 - product->Discount() / 100.0;
    const Decimal old = factor > 0 ? Decimal(current / factor).Round(2) : Decimal(current);
    return CultureUtils::FormatPrice(Store()->GetIsoCurrencyCode(product->InAppId()), old);
}

void NoAdsSubscriptionView::UpdateDiscountVisuals() {
    const auto* product = dynamic_cast<const NoAdsSubscriptionProduct*>(Data());
    const bool shown = !IsBought() && product && product->Discount() > 0;
    if (engine::SceneObject* container = _discountContainer.Get()) container->SetActive(shown);
    if (engine::Text* old = _oldPrice.Get()) old->GetObject().SetActive(shown);
    // The texts are written only while visible, so an owned or undiscounted product skips the
    // price lookup.
    if (!shown) return;
    if (engine::Text* discount = _discountText.Get())
        discount->SetText(StringFormat::Format("-{0}%", {product->Discount()}));
    if (engine::Text* old = _oldPrice.Get()) old->SetText(OldPrice());
}

void NoAdsSubscriptionView::Refresh() {
    SubscriptionView::Refresh();
    // With the timer hidden, Refresh neither counts down nor moves to the next step.
    if (!_showTimer || !_timedData || !_timedRealPurchasesModule) return;
    const engine::TimeSpan left = _timedRealPurchasesModule->TimeLeft(*_timedData, _startTime);
    if (left.Ticks() > 0) {
        const auto seconds = static_cast<std::int32_t>(left.TotalSeconds());
        // The shown time never goes up within a step: with 90 stored, a reading of 91 is ignored
        // and 89 is written.
        if (seconds <= _timeLeftInSeconds) {
            _timeLeftInSeconds = seconds;
            WriteTimer(left);
        }
        return;
    }
    // The step ran out: the next one takes over in place.
    SetupDiscountData();
    // Setup has to run again because SetupDiscountData changes only the product and the timer, not
    // the price, discount or reward visuals.
    if (const ByRealShopData* current = Data()) Setup(*current);
}

void NoAdsSubscriptionView::OnButtonClick() {
    // Claiming is tried only when the purchase attempt returns false.
    if (!TryPurchaseSubscription()) TryClaimRewards();
}

}  // namespace game
