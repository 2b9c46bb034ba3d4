#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

class IDefinitionsProvider;
struct FixedPartShared;

// Which rarity effect a fixed part carries for one rarity.
struct FixedRarity {
    RarityType Rarity = RarityType::Common;
    std::string Id;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Id", Id);
    }
};

// One definite part reward: a group at a tier, with stars, a level counted from 1 and a rarity, and for
// some rarities the effect entry it carries (the first entry of a rarity counts).
struct FixedPartDrop {
    DefinitionRef<PartTiersGroup> PartGroup;
    PartTier Tier = PartTier::Tier1;
    std::int32_t Stars = 0;
    std::int32_t Level = 1;
    RarityType Rarity = RarityType::Common;
    std::vector<FixedRarity> RarityData;

    FixedPartDrop() = default;
    FixedPartDrop(DefinitionRef<PartTiersGroup> partGroup, PartTier tier, std::int32_t stars,
                  std::int32_t level, RarityType rarity)
        : PartGroup(std::move(partGroup)), Tier(tier), Stars(stars), Level(level), Rarity(rarity) {}
    // From the game server's record: the group looked up by id, tier and rarities parsed by their exact
    // names. Throws KeyNotFoundException for an unknown group, ArgumentException for any other name.
    FixedPartDrop(const FixedPartShared& shared, IDefinitionsProvider& definitionsProvider);

    // Exactly the keys Uncommon, Rare, Epic, Legendary and Ultimate, each the id of the first entry of
    // that rarity ("" for none: the catalog then draws the entry).
    std::map<RarityType, std::string> GetRarityIds() const;

    // A new part item of count 1 (a new GUID) at this drop's level; it grants nothing itself. The catalog
    // makes the record, the upgrade service sets its level. When the catalog makes no part (its group has
    // no preset of the tier and stars) the item holds no record and no level is set.
    template <class TPartsModule, class TPartsUpgradeModule>
    ResourceData GetResourceData(TPartsModule& partsModule, TPartsUpgradeModule& partsUpgradeModule) const {
        const std::map<RarityType, std::string> ids = GetRarityIds();
        std::shared_ptr<PartInventoryData> record =
            partsModule.GetPartInventoryData(*PartGroup, Tier, Stars, Rarity, &ids, false);
        if (record && Level >= 1) partsUpgradeModule.SetLevel(*record, Level - 1);
        auto item = std::make_shared<UnStackableGameResourceItem>(engine::Guid::NewGuid(), record);
        return ResourceData(&partsModule.GetPartDataConfig(*PartGroup, Tier), 1, false, std::move(item));
    }

    template <class V>
    void Visit(V& v) {
        v("PartGroup", PartGroup);
        v("Tier", Tier);
        v("Stars", Stars);
        v("Level", Level);
        v("Rarity", Rarity);
        v("RarityData", RarityData);
    }
};

}  // namespace game
