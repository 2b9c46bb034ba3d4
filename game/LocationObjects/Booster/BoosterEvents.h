#pragma once

#include "engine/math/Math.h"

namespace game {

class DropData;
class Unit;

// Messages of the runtime boosters and the effects meta features grant, published on the message broker.
// Plain records: their fields come with the code that publishes them.
// Drop loot of `Unit` at `Position`, limited to the resources of `DropData`'s items.
struct ResourceDropEvent {
    const game::DropData* DropData = nullptr;
    engine::Vector3 Position{0.0f};
    game::Unit* Unit = nullptr;
};
struct ForceFinishBattle {};
struct MultiSpawnDamageAreaEvent {};
struct ApplyBoosterEffectEvent {};
struct RemoveBoosterEffectEvent {};

}  // namespace game
