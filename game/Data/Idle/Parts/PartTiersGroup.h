#pragma once

#include <string>
#include <vector>

#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// The part definition of one tier of a part group.
struct PartTierResource {
    PartTier Tier = PartTier::Tier1;
    // The id of the part definition.
    std::string ConfigReference;
};

// The definitions of one part across its tiers.
struct PartTiersGroup {
    std::vector<PartTierResource> Tiers;

    // The first entry of the tier, or null.
    const PartTierResource* Find(PartTier tier) const {
        for (const PartTierResource& entry : Tiers) {
            if (entry.Tier == tier) return &entry;
        }
        return nullptr;
    }
};

}  // namespace game
