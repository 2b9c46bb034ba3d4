#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/SerializedTime.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// A real-money product that sells a period of one subscription type (or the type for good). The
// subscriptions take its purchase over, so the shop item's own reward fields are never granted.
class SubscriptionProductBase : public ByRealShopData, public ILocalizableItem {
public:
    // Granted with the first purchase of this product id.
    std::vector<ResourceRewardData> FirstPurchaseRewards;
    // Switched off, or not above zero: permanent.
    game::Optional<SerializedTime> Duration;

    const std::string& name() const override { return AssetName(); }
    virtual game::SubscriptionType SubscriptionType() const = 0;

    // True with the period bought; false with a zero duration for a permanent product.
    bool HasDuration(engine::TimeSpan& duration) const {
        if (Duration.Enabled() && Duration.Value().Seconds() > 0) {
            duration = Duration.Value().ToTimeSpan();
            return true;
        }
        duration = engine::TimeSpan();
        return false;
    }
    // The first of FirstPurchaseRewards. Throws InvalidOperationException when the list is empty.
    const ResourceRewardData& InstantReward() const;

    template <class V>
    void Visit(V& v) {
        ByRealShopData::Visit(v);
        v("FirstPurchaseRewards", FirstPurchaseRewards);
        v("Duration", Duration);
    }
};

// The no-ads subscription as sold, with the discount its buy screen shows.
class NoAdsSubscriptionProduct final : public SubscriptionProductBase, public IWithDiscount {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.Subscriptions.Data.Products.NoAdsSubscriptionProduct";

    // Percent, shown as "-{0}%".
    float _discount = 0;

    game::SubscriptionType SubscriptionType() const override { return game::SubscriptionType::NoAds; }
    float Discount() const override { return _discount; }

    template <class V>
    void Visit(V& v) {
        SubscriptionProductBase::Visit(v);
        v("Discount", _discount);
    }
};

// The speedy pass as sold; recording one starts a new period of free chest time.
class SpeedyPassProduct final : public SubscriptionProductBase {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.Subscriptions.Data.Products.SpeedyPassProduct";

    game::SubscriptionType SubscriptionType() const override { return game::SubscriptionType::SpeedyPass; }
};

// A resource pass as sold.
class ResourceSubscriptionProduct final : public SubscriptionProductBase {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.Subscriptions.Data.Products.ResourceSubscriptionProduct";

    game::SubscriptionType subscriptionType = game::SubscriptionType::Resources_CPU;

    game::SubscriptionType SubscriptionType() const override { return subscriptionType; }

    template <class V>
    void Visit(V& v) {
        SubscriptionProductBase::Visit(v);
        v("subscriptionType", subscriptionType);
    }
};

}  // namespace game
