#pragma once

#include <vector>

namespace game {

class EffectCardSourceScriptableObject;

// Messages of the world-boss battle, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct WorldBossBonusDamageApplied {};
// A card choice of the world-boss battle: one card to choose from each pool, in order.
struct WorldBossEffectCardChoiceEvent {
    std::vector<const EffectCardSourceScriptableObject*> PoolSets;
};
struct WorldBossDamageProcessed {};

}  // namespace game
