#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"

namespace game {

enum class SubscriptionType : std::int32_t { SpeedyPass = 1, NoAds = 2 };

// Opens a subscription's offer window.
class ISubscriptionBuyPopUpOpener {
public:
    virtual ~ISubscriptionBuyPopUpOpener() = default;
    // Completes once the offer window has been shown and closed. Throws ArgumentException for a type
    // outside the enumeration.
    virtual engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                        bool byPlayer) = 0;
};

}  // namespace game
