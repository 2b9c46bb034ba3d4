#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/ResourceData.h"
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

// One definite part reward: a group at a tier, with stars, a level counted from 1 and a rarity.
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
    // From the game server's record: the group looked up by id, tier and rarity parsed by name. Throws
    // KeyNotFoundException for an unknown group, ArgumentException for an unknown tier or rarity name.
    FixedPartDrop(const FixedPartShared& shared, IDefinitionsProvider& definitionsProvider);

    // The id of the first entry of each rarity.
    std::map<RarityType, std::string> GetRarityIds() const;

    // A new part item of count 1 (a new GUID), at this drop's level; it grants nothing itself. The parts
    // service makes the record (ToUnStackableInventoryData), the upgrade service sets its level.
    template <class TPartsModule, class TPartsUpgradeModule>
    ResourceData GetResourceData(TPartsModule& partsModule, TPartsUpgradeModule& partsUpgradeModule) const {
        std::shared_ptr<IInventoryData> record =
            partsModule.ToUnStackableInventoryData(*PartGroup, Tier, Stars, Rarity, GetRarityIds(), false);
        partsUpgradeModule.SetLevel(*record, Level - 1);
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
