#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

class PartInventoryData;
class PartTiersGroup;

// What the part records need of the parts catalog, which makes every new part and restores the derived
// values of a saved one. The state serializer hands it to the records it reads under this type.
class IPartsCatalog {
public:
    virtual ~IPartsCatalog() = default;

    // A new part of `group` at the tier and stars with that rarity: a random preset of the tier and stars,
    // its level-0 stats, an effect entry for every rarity step (those of `rarityIds` where the tier's pool
    // has them, drawn otherwise). Null, with the information line "No parts with specified parameters
    // group: {0}, tier: {1}, stars: {2}", when the group has no such preset or no part at the tier.
    virtual std::shared_ptr<PartInventoryData> GetPartInventoryData(
        const PartTiersGroup& group, PartTier tier, std::int32_t stars, RarityType rarity,
        const std::map<RarityType, std::string>* rarityIds, bool isBonusReward) = 0;
    // The group of a part definition, through its extra data. Throws KeyNotFoundException when none
    // lists it.
    virtual const PartTiersGroup& GetPartGroup(std::string_view partId) = 0;
    // The after-load step of a saved part: its stats at its level and its rarity effects. A part whose
    // definition, group, preset, tier entry or experience row is gone is marked unusable and warned
    // about; it stays as saved.
    virtual void RestoreLoadedPart(PartInventoryData& part) = 0;
};

}  // namespace game
