#pragma once

#include <cstdint>

#include "game/Progress/StatChange/FeatureChangeEvent.h"

namespace game {

// Messages of the player character, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct PlayerStartDeathEvent {};
struct WeaponTakenEvent {};
// A pushback that was not silent, with the number of enemies it pushed.
struct PushbackUsedEvent {
    std::int32_t PushedEnemiesCount = 0;
};
struct SetupGamepadEvent {};

}  // namespace game
