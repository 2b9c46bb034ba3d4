#pragma once

#include <memory>

#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"

namespace game {

// One source of damage in a run: an equipped item, or a temporary pet by its display data.
struct DamageStatEntry {
    // The slot's item, owned by the equipment; valid while the entries are used.
    const UnStackableGameResourceItem* Item = nullptr;
    const game::PetUIData* PetUIData = nullptr;
    float Damage = 0;
    bool IsItem = false;
};

}  // namespace game
