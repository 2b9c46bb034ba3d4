/*
 * Holds shared lookup keys as compile-time views of string literals, so using one allocates
 * nothing and needs no initialisation order; the literal's exact spelling is what a lookup
 * receives.
 */
#pragma once

#include <string_view>

namespace game {

// Localisation keys that many screens share.
struct LocalizationKeysContainer {
    static constexpr std::string_view MaxKey = "MAX";
    static constexpr std::string_view UpgradeKey = "Upgrade";
    static constexpr std::string_view UnlockKey = "UnlockLow";
    static constexpr std::string_view CollectablesPartsFormatKey = "Collectables_Parts";
    static constexpr std::string_view RefreshInFormatKey = "RefreshIn";
    static constexpr std::string_view InactiveKey = "Inactive";
    static constexpr std::string_view Claim = "Claim";
};

}  // namespace game
