#pragma once

#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Units/Faction.h"

namespace game {

class BoosterEffectData;

// The effects meta features grant and withdraw, published on the message broker; in a data header so
// that meta modules below the units can publish them.
// A meta feature grants an effect to the units of a side.
struct ApplyBoosterEffectEvent {
    const game::BoosterEffectData* BoosterEffectData = nullptr;
    Faction UnitType = Faction::Player;
    float StackCount = 0;
    game::EquipType EquipType = game::EquipType::None;
};
// A meta feature withdraws an effect.
struct RemoveBoosterEffectEvent {
    const game::BoosterEffectData* BoosterEffectData = nullptr;
    float StackCount = 0;
    game::EquipType EquipType = game::EquipType::None;
};

}  // namespace game
