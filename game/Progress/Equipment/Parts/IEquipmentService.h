#pragma once

#include "engine/core/Guid.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

// What the part upgrade needs of the equipment: whether a recycled item is equipped, and taking it off.
class IEquipmentService {
public:
    virtual ~IEquipmentService() = default;
    // The first slot of the active set holding the item with that id; false when none does.
    virtual bool IsItemEquipped(const engine::Guid& itemGuid, EquipType& slot) const = 0;
    // Empties the slot (its item back to the wallet); false for an empty slot. Unless `silence`, the
    // change is published.
    virtual bool UnEquip(EquipType type, bool silence) = 0;
};

}  // namespace game
