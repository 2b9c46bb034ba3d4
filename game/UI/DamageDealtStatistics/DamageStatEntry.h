#pragma once

#include <memory>

#include "game/BattleSession/Idle/BattleRunData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"

namespace game {

// One source of damage in a run: an equipped item, or a temporary pet by its display data.
struct DamageStatEntry {
    std::shared_ptr<UnStackableGameResourceItem> Item;
    const PetUIData* PetUIData_ = nullptr;
    float Damage = 0;
    bool IsItem = false;
};

}  // namespace game
