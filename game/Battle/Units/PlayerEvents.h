#pragma once

#include <cstdint>

#include "game/Battle/Units/GameFeature.h"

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
// A meta feature's contribution to the player's parameters changed; published by the module that
// changed it, synchronously.
struct FeatureChangeEvent {
    GameFeature Feature = GameFeature::Parts;
};

}  // namespace game
