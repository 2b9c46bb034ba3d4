#pragma once

#include <string_view>
#include <vector>

#include "game/Data/LootBox/ILootBoxConfig.h"
#include "game/Data/LootBox/LootBoxConfigBase.h"
#include "game/Data/LootBox/LootBoxLevelData.h"

namespace game {

// A loot box whose drop table depends on a level; the leveled kinds supply the levels and how a level is
// chosen.
class LeveledLootBoxConfig : public LootBoxConfigBase, public ILeveledLootBoxConfig {
public:
    static constexpr std::string_view TypeName = "Data.LootBox.LeveledLootBoxConfig";

    // While set, the extra parts of an active chest drop boost are added to the box's part count.
    bool _canDropExtraParts = true;

    bool CanDropExtraParts() const override { return _canDropExtraParts; }
    virtual std::vector<LootBoxLevelData>& Levels() = 0;
    using ILeveledLootBoxConfig::Levels;

    template <class V>
    void Visit(V& v) {
        LootBoxConfigBase::Visit(v);
        v("CanDropExtraParts", _canDropExtraParts);
    }

protected:
    // Throws InvalidOperationException naming the box, the level and the field when a level that can
    // roll parts has no part type or no quality to draw.
    void ValidateLevels() const;
};

}  // namespace game
