#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"

namespace game {

// The screens that can show a subscription's buy pop-up: the scene that has a window manager lends
// them to the subscriptions while it lives.
class ISubscriptionPopUpWindows {
public:
    virtual ~ISubscriptionPopUpWindows() = default;
    // Shows the pop-up of `type` and completes once it is closed. `rewriteIfAlreadyShown` false keeps a
    // pop-up that is already open as it is.
    virtual engine::Task<void> ShowBuyPopUp(SubscriptionType type, std::string_view source,
                                            bool openedByPlayer, bool rewriteIfAlreadyShown) = 0;
};

}  // namespace game
