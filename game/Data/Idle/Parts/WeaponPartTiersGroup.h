#pragma once

#include <string_view>
#include <vector>

#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"

namespace game {

class BaseWeaponCharacteristics;

// A weapon part over its tiers: one weapon part definition per tier.
class WeaponPartTiersGroup final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartTiersGroup";

    std::vector<DefinitionReference<WeaponPartDataConfig>> Tiers;

    // Whether one of the tiers is a weapon part whose weapon uses exactly these characteristics.
    bool ContainsWeapon(const BaseWeaponCharacteristics* characteristics) const {
        if (!characteristics) return false;
        for (const auto& tier : Tiers) {
            if (tier && tier->Weapon.Get() == characteristics) return true;
        }
        return false;
    }

    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (auto& tier : Tiers) tier.Link(definitions, Id(), "Tiers");
    }

    template <class V>
    void Visit(V& v) {
        v("Tiers", Tiers);
    }
};

}  // namespace game
