#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kinds of subscription the game sells; the saved records key their entries by these names.
enum class SubscriptionType : std::int32_t {
    None = 0,
    SpeedyPass = 1,
    NoAds = 2,
    Resources_CPU = 3,
    Resources_Prism = 4,
    Resources_Artifacts = 5,
};
ENGINE_ENUM_NAMES(SubscriptionType, None, SpeedyPass, NoAds, Resources_CPU, Resources_Prism,
                  Resources_Artifacts)

}  // namespace game
