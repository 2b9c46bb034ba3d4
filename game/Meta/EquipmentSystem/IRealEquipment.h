#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The equipment slots.
enum class EquipType : std::int32_t {
    None = -1,
    MainWeapon = 0,
    SecondWeapon1 = 1,
    SecondWeapon2 = 2,
    SecondWeapon3 = 3,
    SecondWeapon4 = 4,
    Gadget1 = 5,
    Gadget2 = 6,
    Gadget3 = 7,
    Gadget4 = 8,
    Gadget5 = 9,
    PartBody = 10,
    PartGamepad = 11,
    Pet = 12,
    Pet2 = 13,
    Pet3 = 14,
    PetAD = 101,
};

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
