#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// A part in an equipment slot, as the analytics properties show it.
struct EquippedPart {
    std::string DefId;
    PartTier Tier = PartTier::Tier1;
    std::int32_t Stars = 0;
    RarityType RarityGrade = RarityType::Common;
};

// The player's own (saved) equipment set.
class IRealEquipment {
public:
    virtual ~IRealEquipment() = default;
    // The part in that slot of the saved set, or nothing.
    virtual std::optional<EquippedPart> TryGetPartInRealEquipment(EquipType slot) const = 0;
};

}  // namespace game
