#pragma once

namespace game {

// Messages of summoned allies and temporary pets, published on the message broker. Plain records: their
// fields come with the code that publishes them.
struct PlayerSummonDamageDealtEvent {};
struct TemporaryAllySpawnEvent {};
struct TemporaryPetDamageDealtEvent {};

}  // namespace game
