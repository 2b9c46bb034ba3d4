#pragma once

namespace game {

// Messages of the world-boss battle, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct WorldBossBonusDamageApplied {};
struct WorldBossEffectCardChoiceEvent {};
struct WorldBossDamageProcessed {};

}  // namespace game
