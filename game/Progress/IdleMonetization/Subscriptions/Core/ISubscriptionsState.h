#pragma once

#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Utils/Event.h"

namespace game {

// What the subscriptions tell the features that depend on them.
class ISubscriptionsState {
public:
    virtual ~ISubscriptionsState() = default;

    // A subscription's state changed (bought, expired).
    Event<> StateChanged;
    // Raised after a purchase, with the subscription bought, before StateChanged.
    Event<SubscriptionType> SubscriptionBought;
};

}  // namespace game
