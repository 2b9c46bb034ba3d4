#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"

namespace game {

// What stands for the subscriptions until they are built: no subscription is ever active, and an
// offer closes as soon as it opens.
class NoSubscriptions final : public INoAdsProvider, public ISubscriptionBuyPopUpOpener {
public:
    using Interfaces = engine::TypeList<INoAdsProvider, ISubscriptionBuyPopUpOpener>;

    bool NoAds() const override { return false; }
    engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                bool byPlayer) override;
};

}  // namespace game
