#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Booster/BoosterEffectEvents.h"

namespace game {

class BoosterEffectData;
class DropData;

// Messages of the runtime boosters, published on the message broker; those of the effects meta features
// grant are in BoosterEffectEvents.h.
// Plain records: their fields come with the code that publishes them.
// Drop loot of `Unit` at `Position`, limited to the resources of `DropData`'s items.
struct ResourceDropEvent {
    const game::DropData* DropData = nullptr;
    engine::Vector3 Position{0.0f};
    game::Unit* Unit = nullptr;
};
struct ForceFinishBattle {};
// A summoned ally asks its ring booster for a ring of damage areas around Center, the first one mirrored
// from StartPosition.
struct MultiSpawnDamageAreaEvent {
    engine::Ref<Unit> Owner;
    engine::Vector3 Center{0.0f};
    engine::Vector3 StartPosition{0.0f};
    bool Clockwise = false;

    MultiSpawnDamageAreaEvent() = default;
    MultiSpawnDamageAreaEvent(Unit* owner, const engine::Vector3& center,
                              const engine::Vector3& startPosition, bool clockwise)
        : Owner(owner), Center(center), StartPosition(startPosition), Clockwise(clockwise) {}
};

}  // namespace game
