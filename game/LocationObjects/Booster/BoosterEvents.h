#pragma once

namespace game {

// Messages of the runtime boosters and the effects meta features grant, published on the message broker.
// Plain records: their fields come with the code that publishes them.
struct ResourceDropEvent {};
struct ForceFinishBattle {};
struct MultiSpawnDamageAreaEvent {};
struct ApplyBoosterEffectEvent {};
struct RemoveBoosterEffectEvent {};

}  // namespace game
