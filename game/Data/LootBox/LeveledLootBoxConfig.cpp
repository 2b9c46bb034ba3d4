/*
 * Checks the drop tables of a leveled box in level order and throws at the first level whose part
 * settings cannot be rolled, naming the box and the level index.
 */
#include "game/Data/LootBox/LeveledLootBoxConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void LeveledLootBoxConfig::ValidateLevels() const {
    const std::vector<LootBoxLevelData>& levels = Levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LootBoxLevelData& level = levels[i];
        // A boost adds parts to any pull of a box that takes extra parts.
        const bool rollsParts = level.Parts.y >= 1 || CanDropExtraParts();
        // A level that rolls no parts may leave both pools empty. With Parts.y at 0 it is still
        // checked when the box takes extra parts.
        if (!rollsParts) continue;
        const std::string where = "Loot box " + Name() + ": Levels[" + std::to_string(i) + "].";
        if (level.PartsTypesPool.empty())
            throw engine::InvalidOperationException(where +
                                                    "PartsTypesPool is empty, but the level rolls parts");
        if (level.QualityPool.empty())
            throw engine::InvalidOperationException(where +
                                                    "QualityPool is empty, but the level rolls parts");
        // Equal bounds pass: 2 to 2 is accepted, while 3 to 2 throws.
        if (level.Parts.x > level.Parts.y) {
            throw engine::InvalidOperationException(where + "Parts runs from " +
                                                    std::to_string(level.Parts.x) + " down to " +
                                                    std::to_string(level.Parts.y));
        }
    }
}

}  // namespace game
