#pragma once

#include <string_view>

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroupOf.h"

namespace game {

class BaseWeaponCharacteristics;

using WeaponPartTierResource = PartTierResourceOf<WeaponPartDataConfig>;
using PartCharacteristicsConfigGeneric = PartCharacteristicsConfigOf<PartCharacteristics>;

// A weapon part over its tiers: one weapon part definition per tier, and the presets of its stats.
class WeaponPartTiersGroup final
    : public PartTiersGroupOf<WeaponPartDataConfig, PartCharacteristics, PartType::Weapon> {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartTiersGroup";

    // Whether, in tier order, a tier's part is a weapon part whose weapon uses exactly these
    // characteristics; tiers whose part is not linked or not a weapon are skipped.
    bool ContainsWeapon(const BaseWeaponCharacteristics* weapon) const {
        if (!weapon) return false;
        for (const PartTierResource& tier : Tiers()) {
            const auto* part = dynamic_cast<const WeaponPartDataConfig*>(tier.Part);
            if (part && part->Weapon.Get() == weapon) return true;
        }
        return false;
    }
};

}  // namespace game
