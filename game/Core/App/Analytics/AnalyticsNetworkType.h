#pragma once

#include <cstdint>

namespace game {

// Flags of the analytics networks. An event reaches a network when every bit of the network's type
// lies inside the caller's mask.
enum class AnalyticsNetworkType : std::int32_t {
    None = 0,
    Tenjin = 4,
    Firebase = 16,
    DefaultNetworks = 4,
    Editor = 64,
};

constexpr AnalyticsNetworkType operator|(AnalyticsNetworkType a, AnalyticsNetworkType b) {
    return static_cast<AnalyticsNetworkType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr AnalyticsNetworkType operator&(AnalyticsNetworkType a, AnalyticsNetworkType b) {
    return static_cast<AnalyticsNetworkType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Whether a network of type `network` receives what is sent to `mask`.
constexpr bool ReachesNetwork(AnalyticsNetworkType mask, AnalyticsNetworkType network) {
    return (static_cast<std::int32_t>(network) & ~static_cast<std::int32_t>(mask)) == 0;
}

}  // namespace game
