#pragma once

#include <optional>
#include <string>

#include "game/Battle/QuickAds/QuickAdPetData.h"

namespace game {

class QuickAdVariant;

// One offer of a run: set once when it is made, then read by the HUD, the windows and the grants.
struct QuickAdData {
    const QuickAdVariant* Variant = nullptr;
    // The chosen pet, for pet variants only.
    std::optional<QuickAdPetData> PetData;
    // The offered amount of a resource variant; -1 for any other variant.
    float Value = -1;
    std::string QuickAdId;
    // Seconds the offer stays in the HUD.
    float Duration = 0;
    // The offer shows the option to double the reward with a second ad.
    bool IsDoubled = false;
};

}  // namespace game
