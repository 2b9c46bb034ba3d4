#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

class BaseWeaponCharacteristics;

// One tier of a weapon part: its weapon part definition.
struct WeaponPartTierResource {
    PartTier Tier = PartTier::Tier1;
    DefinitionReference<WeaponPartDataConfig> _partRef;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("_partRef", _partRef);
    }
};

// The presets of a weapon, gadget or gamepad model.
struct PartCharacteristicsConfigGeneric {
    std::vector<PartCharacteristics> _presets;

    template <class V>
    void Visit(V& v) {
        v("_presets", _presets);
    }
};

// A weapon part over its tiers: one weapon part definition per tier, and the presets of its stats.
class WeaponPartTiersGroup final : public PartTiersGroup, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartTiersGroup";

    PartCharacteristicsConfigGeneric _characteristics;
    std::vector<WeaponPartTierResource> _tiers;

    const std::vector<PartTierResource>& Tiers() const override { return _tierEntries; }
    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override {
        return _presets;
    }

    // Whether one of the tiers is a weapon part whose weapon uses exactly these characteristics.
    bool ContainsWeapon(const BaseWeaponCharacteristics* characteristics) const {
        if (!characteristics) return false;
        for (const WeaponPartTierResource& tier : _tiers) {
            if (tier._partRef && tier._partRef->Weapon.Get() == characteristics) return true;
        }
        return false;
    }

    void LinkReferences(IDefinitionsProvider& definitions) override {
        _tierEntries.clear();
        for (WeaponPartTierResource& tier : _tiers) {
            tier._partRef.Link(definitions, Id(), "_tiers");
            _tierEntries.push_back({tier.Tier, tier._partRef.Id()});
        }
        _presets.clear();
        for (const PartCharacteristics& preset : _characteristics._presets)
            _presets.push_back(std::make_shared<PartCharacteristics>(preset));
    }

    template <class V>
    void Visit(V& v) {
        v("_characteristics", _characteristics);
        v("_tiers", _tiers);
    }

private:
    // The tiers by part id and the presets as the base reads them, made when the group is linked.
    std::vector<PartTierResource> _tierEntries;
    std::vector<std::shared_ptr<PartCharacteristics>> _presets;
};

}  // namespace game
