#pragma once

#include <string_view>
#include <vector>

#include "game/Data/LootBox/LeveledLootBoxConfig.h"

namespace game {

// A leveled box raised one level at a time by paid upgrades: level i runs from 0 to the number of
// upgrades, Upgrades[i] is the price of going from level i to i + 1, so there is one level more than
// upgrades.
class UpgradedLootBoxConfig final : public LeveledLootBoxConfig {
public:
    static constexpr std::string_view TypeName = "Data.LootBox.UpgradedLootBoxConfig";

    std::vector<LootBoxLevelData> _levels;
    std::vector<LootBoxLevel> Upgrades;

    const std::vector<LootBoxLevelData>& Levels() const override { return _levels; }
    std::vector<LootBoxLevelData>& Levels() override { return _levels; }
    // Throws InvalidOperationException naming the box and the field for a level count other than the
    // upgrades + 1 and for a level that rolls parts with an empty type or quality pool.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        LeveledLootBoxConfig::Visit(v);
        v("Levels", _levels);
        v("Upgrades", Upgrades);
    }
};

}  // namespace game
