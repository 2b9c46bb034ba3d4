#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionsState.h"

namespace engine {
class Application;
}

namespace game {

// What stands for the subscriptions until the store is built. No subscription is active at a start;
// in a development build an offer the player opens is taken at once (so a headless script can reach
// what a subscription opens), in any other build it closes as soon as it opens.
class DevelopmentSubscriptions final : public INoAdsProvider,
                                       public IAutoPlayProvider,
                                       public IAdBuffFreeApplier,
                                       public ISubscriptionBuyPopUpOpener,
                                       public ISubscriptionsState {
public:
    using Interfaces = engine::TypeList<INoAdsProvider, IAutoPlayProvider, IAdBuffFreeApplier,
                                        ISubscriptionBuyPopUpOpener, ISubscriptionsState>;
    using Dependencies = engine::TypeList<engine::Application*>;

    // Without an application the build counts as not a development one.
    explicit DevelopmentSubscriptions(engine::Application* application);

    bool NoAds() const override { return _noAds; }
    // The speedy pass: auto play and free ad buffs.
    bool Active() const override { return _speedyPass; }
    // Throws ArgumentException for a type outside the enumeration.
    engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                bool byPlayer) override;
    // Activates the subscription: SubscriptionBought, then StateChanged. Already active: nothing.
    void Buy(SubscriptionType type);

private:
    bool _developmentBuild = false;
    bool _noAds = false;
    bool _speedyPass = false;
};

}  // namespace game
