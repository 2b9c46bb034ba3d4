/*
 * Resolves the resource a pull is paid with and builds the box's item name: a box named Rare whose
 * multiple pull opens five gives Rare_x5.
 */
#include "game/Data/LootBox/LootBoxConfigBase.h"

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

const GameResourceBase* LootBoxConfigBase::PullResource() const {
    return _pullResource.Get();
}

std::string LootBoxConfigBase::GetItemName(bool isMultiple) const {
    if (!isMultiple) return Name();
    return StringFormat::Format("{0}_x{1}", {Name(), _costForMultiple.BoxesCount});
}

}  // namespace game
