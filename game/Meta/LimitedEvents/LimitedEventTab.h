#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The features of an event, each a tab of the event window.
enum class LimitedEventTab : std::int32_t {
    Roulette = 0,
    Raffle = 1,
    PetTrial = 2,
    MiniGame = 3,
    SkinsDelivery = 4
};
ENGINE_ENUM_NAMES(LimitedEventTab, Roulette, Raffle, PetTrial, MiniGame, SkinsDelivery)

}  // namespace game
