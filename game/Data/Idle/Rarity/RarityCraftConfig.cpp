/*
 * Checks the craft record for gaps, throwing at the first one found: roll weights by rarity first,
 * then the roll price, then the transfer price.
 */
#include "game/Data/Idle/Rarity/RarityCraftConfig.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

void RarityCraftConfig::Validate() const {
    const std::string owner = std::string(TypeName) + ": ";
    // The bound is exclusive: Common (0) to Legendary (4) each need an entry, while a missing one
    // for Ultimate (5) is accepted.
    for (int rarity = 0; rarity < static_cast<int>(RarityType::Ultimate); ++rarity) {
        const auto type = static_cast<RarityType>(rarity);
        if (!RarityWeightsByRarity.ContainsKey(type)) {
            throw engine::InvalidOperationException(
                owner + "the field RarityWeightsByRarity has no weights for " + engine::EnumToString(type) +
                ", so a part of that rarity cannot be rolled");
        }
    }
    if (!RollPrice.res)
        throw engine::InvalidOperationException(owner + "the field RollPrice names no resource");
    if (!TransferPrice.res)
        throw engine::InvalidOperationException(owner + "the field TransferPrice names no resource");
}

}  // namespace game
