#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

// The saved equipment: what each slot holds, keyed by the slot's name. A slot is empty when it is
// absent or holds no item (unequipping keeps the key). Written with every save: equipping from any
// screen is kept without each caller marking the record.
class EquipmentModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.EquipmentSystem.EquipmentModuleState";

    std::map<EquipType, std::optional<UnStackableGameResourceItem>> equippedItems;

    template <class V>
    void Visit(V& v) {
        v("equippedItems", equippedItems);
    }
};

}  // namespace game
