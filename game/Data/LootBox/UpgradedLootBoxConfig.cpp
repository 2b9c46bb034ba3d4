/*
 * Checks the level count before the levels themselves: three upgrades need exactly four levels,
 * and only then does the inherited ValidateLevels look into each drop table.
 */
#include "game/Data/LootBox/UpgradedLootBoxConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void UpgradedLootBoxConfig::Validate() const {
    if (_levels.size() != Upgrades.size() + 1) {
        throw engine::InvalidOperationException(
            "Loot box " + Name() + ": Levels holds " + std::to_string(_levels.size()) + " levels for " +
            std::to_string(Upgrades.size()) + " Upgrades; it needs one level more than upgrades");
    }
    ValidateLevels();
}

}  // namespace game
