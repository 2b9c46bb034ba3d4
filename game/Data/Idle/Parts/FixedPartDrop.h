#pragma once

#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

// A fixed part reward: a part group at a tier and level.
struct FixedPartDrop {
    PartTiersGroup PartGroup;
    PartTier Tier = PartTier::Tier1;
    int Level = 1;

    // The reward as a new part record (not in the wallet), made by the parts module.
    template <class TPartsModule, class TPartsUpgradeModule>
    auto GetResourceData(TPartsModule& partsModule, TPartsUpgradeModule& partsUpgradeModule) const {
        return partsModule.CreateDropResource(*this, partsUpgradeModule);
    }
};

}  // namespace game
