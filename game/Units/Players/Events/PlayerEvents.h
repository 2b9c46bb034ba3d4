#pragma once

namespace game {

// Messages of the player character, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct PlayerStartDeathEvent {};
struct WeaponTakenEvent {};
struct PushbackUsedEvent {};
struct SetupGamepadEvent {};
struct FeatureChangeEvent {};

}  // namespace game
