#pragma once

#include <string>
#include <vector>

namespace game {

class EffectCardSourceScriptableObject;

// Messages of the world-boss battle, published on the message broker. Plain records: their fields come with
// the code that publishes them.
// The bonus-damage buff arrived; `Multiplier` is the damage factor as shown, empty when it has none.
struct WorldBossBonusDamageApplied {
    std::string Multiplier;
};
// A card choice of the world-boss battle: one card to choose from each pool, in order.
struct WorldBossEffectCardChoiceEvent {
    std::vector<const EffectCardSourceScriptableObject*> PoolSets;
};
// A world boss battle's damage (or a sweep's best damage again), as the leaderboards add it.
struct WorldBossDamageProcessed {
    float Damage = 0;
};

}  // namespace game
