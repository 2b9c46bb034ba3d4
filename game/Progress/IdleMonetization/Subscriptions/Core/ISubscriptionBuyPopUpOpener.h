#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"

namespace game {

// Opens a subscription's offer window.
class ISubscriptionBuyPopUpOpener {
public:
    virtual ~ISubscriptionBuyPopUpOpener() = default;
    // Completes once the offer window has been shown and closed (at once when no screen can show it).
    // Throws ArgumentOutOfRangeException for a type outside the enumeration.
    virtual engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                        bool byPlayer) = 0;
};

}  // namespace game
