#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityWeights.h"
#include "game/Data/LootBox/ResourceDrop.h"

namespace game {

// Two whole numbers: the smallest and the largest of a range, both included.
struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const IntPair&) const = default;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

// The level range of dropped parts, counted from 1 (a new part), both ends included.
struct PartLevelWrapper {
    std::int32_t Min = 1;
    std::int32_t Max = 1;

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

// A part type with its relative weight.
struct PartTypePoolItem {
    PartType Type = PartType::Weapon;
    std::int32_t Weight = 0;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Weight", Weight);
    }
};

// A (tier, stars) pair with its relative weight.
struct QualityPoolItem {
    PartTier Tier = PartTier::Tier1;
    std::int32_t Stars = 1;
    std::int32_t Weight = 0;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Stars", Stars);
        v("Weight", Weight);
    }
};

// The price of one upgrade of an upgraded box.
struct LootBoxLevel {
    DefinitionRef<GameResourceBase> UpgradeResource;
    std::int32_t UpgradePrice = 0;

    template <class V>
    void Visit(V& v) {
        v("UpgradeResource", UpgradeResource);
        v("UpgradePrice", UpgradePrice);
    }
};

// One complete drop table of a leveled box: the resources of a pull (each rolled on its own), how many
// parts, of which levels, rarities, types, tiers and stars, and from which groups.
struct LootBoxLevelData {
    std::vector<ResourceDrop> ResourceDrops;
    IntPair Parts;
    PartLevelWrapper PartLevels;
    game::RarityWeights RarityWeights;
    std::vector<PartTypePoolItem> PartsTypesPool;
    std::vector<QualityPoolItem> QualityPool;
    std::vector<DefinitionRef<PartTiersGroup>> PartsGroupPool;

    template <class V>
    void Visit(V& v) {
        v("ResourceDrops", ResourceDrops);
        v("Parts", Parts);
        v("PartLevels", PartLevels);
        v("RarityWeights", RarityWeights);
        v("PartsTypesPool", PartsTypesPool);
        v("QualityPool", QualityPool);
        v("PartsGroupPool", PartsGroupPool);
    }
};

}  // namespace game
