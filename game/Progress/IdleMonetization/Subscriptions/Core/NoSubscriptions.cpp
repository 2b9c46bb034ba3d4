/*
 * Answers a request for a subscription offer with a log line and a completed task, so callers can
 * await it without any screen.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Core/NoSubscriptions.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace game {

engine::Task<void> NoSubscriptions::OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                             bool) {
    // None and the resource passes are refused too, though they belong to the enumeration.
    if (type != SubscriptionType::NoAds && type != SubscriptionType::SpeedyPass)
        throw engine::ArgumentException("Unknown subscription type " +
                                        std::to_string(static_cast<int>(type)));
    engine::Log::Info("No subscription offer to show for " + std::string(source));
    return engine::CompletedTask();
}

}  // namespace game
