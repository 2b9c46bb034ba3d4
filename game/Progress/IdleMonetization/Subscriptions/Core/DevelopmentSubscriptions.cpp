/*
 * Keeps the no-ads and speedy pass entitlements as two flags in memory, both off at a start. An
 * offer request ends in Buy only when the player makes it in a development build; otherwise it
 * just logs. Either way the returned task is already complete, so a caller that awaits it goes
 * straight on.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Core/DevelopmentSubscriptions.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game {
namespace {

const char* SubscriptionName(SubscriptionType type) {
    switch (type) {
        case SubscriptionType::SpeedyPass:
            return "SpeedyPass";
        case SubscriptionType::NoAds:
            return "NoAds";
    }
    throw engine::ArgumentException("Unknown subscription type " + std::to_string(static_cast<int>(type)));
}

}  // namespace

DevelopmentSubscriptions::DevelopmentSubscriptions(engine::Application* application)
    : _developmentBuild(application != nullptr && application->IsDevelopmentBuild()) {}

engine::Task<void> DevelopmentSubscriptions::OpenSubscriptionBuyPopUp(SubscriptionType type,
                                                                      std::string_view source,
                                                                      bool byPlayer) {
    // Naming the type first makes None and the resource passes throw before anything is logged or
    // bought.
    const std::string name = SubscriptionName(type);
    if (_developmentBuild && byPlayer) {
        engine::Log::Info("Development subscription taken: " + name + " (source " + std::string(source) +
                          ")");
        Buy(type);
    } else {
        engine::Log::Info("No " + name + " offer to show for " + std::string(source));
    }
    return engine::CompletedTask();
}

void DevelopmentSubscriptions::Buy(SubscriptionType type) {
    bool& active = type == SubscriptionType::NoAds ? _noAds : _speedyPass;
    if (active) return;
    // Called for its exception alone: each type but NoAds selects the speedy pass flag above, so a
    // resource pass would otherwise switch that on.
    SubscriptionName(type);
    // Set before the events, so that listeners asking NoAds or Active already see the purchase.
    active = true;
    SubscriptionBought.Invoke(type);
    StateChanged.Invoke();
}

}  // namespace game
