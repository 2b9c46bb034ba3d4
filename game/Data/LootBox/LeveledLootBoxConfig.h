#pragma once

#include <string_view>

#include "game/Data/LootBox/LootBoxConfigBase.h"

namespace game {

// A loot box whose drop table depends on a level; the leveled kinds supply the levels. Here only what
// the shop's configuration lists.
class LeveledLootBoxConfig : public LootBoxConfigBase {
public:
    static constexpr std::string_view TypeName = "Data.LootBox.LeveledLootBoxConfig";

    // While set, the extra parts of an active chest drop boost are added to the box's part count.
    bool CanDropExtraParts = true;

    template <class V>
    void Visit(V& v) {
        LootBoxConfigBase::Visit(v);
        v("CanDropExtraParts", CanDropExtraParts);
    }
};

}  // namespace game
