#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/SerializedTime.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"

namespace game {

// What owning one kind of subscription gives: its daily rewards, the cap on unclaimed days, when its
// views are shown and when its buy pop-up may open by itself. One definition per SubscriptionType.
class SubscriptionBase : public DataAssetById, public ILocalizableItem {
public:
    // Open when null.
    std::shared_ptr<game::Lock> ShowLock;
    // A second condition for the automatic buy pop-up; open when null.
    std::shared_ptr<game::Lock> PopupLock;
    std::vector<ResourceRewardData> DailyRewards;
    std::int32_t RewardAccumulationLimitDays = 7;

    const std::string& name() const override { return AssetName(); }
    virtual game::SubscriptionType SubscriptionType() const = 0;

    template <class V>
    void Visit(V& v) {
        v("ShowLock", ShowLock);
        v("PopupLock", PopupLock);
        v("DailyRewards", DailyRewards);
        v("RewardAccumulationLimitDays", RewardAccumulationLimitDays);
    }
};

// The no-ads subscription: no ads are shown while it runs.
class NoAdsSubscription final : public SubscriptionBase {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.Subscriptions.Data.NoAdsSubscription";

    std::string TitleLocalizationKey() const override { return "NoAdsSubscription_title"; }
    std::string DescLocalizationKey() const override { return "NoAdsSubscription_desc"; }
    game::SubscriptionType SubscriptionType() const override { return game::SubscriptionType::NoAds; }
};

// The speedy pass: faster battles, free chest time, sweeps, auto play and free ad buffs.
class SpeedyPass final : public SubscriptionBase {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.Subscriptions.Data.SpeedyPass";

    // The battle speed multiplier while it runs.
    float MaxSpeed = 3.0f;
    // Free chest time while it runs, in whole seconds (16 hours).
    SerializedTime ChestFreeHours{57600};

    std::string TitleLocalizationKey() const override { return "SpeedyPassForever_title"; }
    std::string DescLocalizationKey() const override { return "SpeedyPassForever_desc"; }
    game::SubscriptionType SubscriptionType() const override { return game::SubscriptionType::SpeedyPass; }

    template <class V>
    void Visit(V& v) {
        SubscriptionBase::Visit(v);
        v("MaxSpeed", MaxSpeed);
        v("ChestFreeHours", ChestFreeHours);
    }
};

// A resource pass: daily resources of one kind (one of the three resource types).
class ResourceSubscription final : public SubscriptionBase {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.Subscriptions.Data.ResourceSubscription";

    game::SubscriptionType subscriptionType = game::SubscriptionType::Resources_CPU;

    game::SubscriptionType SubscriptionType() const override { return subscriptionType; }

    template <class V>
    void Visit(V& v) {
        SubscriptionBase::Visit(v);
        v("subscriptionType", subscriptionType);
    }
};

}  // namespace game
