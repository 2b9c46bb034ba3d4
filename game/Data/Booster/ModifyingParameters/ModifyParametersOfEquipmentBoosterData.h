#pragma once

#include <string>
#include <vector>

#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"
#include "game/Data/Booster/Abstractions/IEntityWithModifiableParameters.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class WeaponPartDataConfig;

// A parameter definition aimed at equipment: the weapons it touches (or only its source item) and the
// modifiable entities it also applies to.
class ModifyParametersOfEquipmentBoosterData : public ModifyingParametersBoosterData,
                                               public IEquipmentBoosterData {
public:
    EquipmentBoosterData _equipmentBoosterEffect;
    // Skills, trajectories or boosters with modifiable parameters.
    std::vector<DefinitionReference<IEntityWithModifiableParameters>> ModifyParametersOf;
    // With entities listed: applies to them only, never to weapons.
    bool OnlyApplyToModifiableEntities = false;

    bool OnlyApplyToSource() const override { return _equipmentBoosterEffect.OnlyApplyToSource; }
    WeaponSelectionType ApplyToWeapons() const override { return _equipmentBoosterEffect.ApplyToWeapons; }
    const std::vector<WeaponType>& WeaponTypes() const override {
        return _equipmentBoosterEffect.WeaponTypes;
    }
    // False when it applies to its entities only; else the embedded weapon test.
    bool ShouldApplyTo(WeaponType weaponType) const override;
    // Whether ModifyParametersOf holds that very entity.
    virtual bool ShouldApplyTo(const IEntityWithModifiableParameters* entity, EquipType slot) const;
    // Whether the chosen weapon kinds hold the part's weapon kind.
    bool Contains(const WeaponPartDataConfig& weaponPart) const;
    bool ApplyAsRarityEffectToSourceOnly() const override {
        return _equipmentBoosterEffect.OnlyApplyToSource;
    }
    std::string LocalizeWeapons(ILocalizationManager& localization,
                                std::string* builder = nullptr) const override;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        ModifyingParametersBoosterData::Visit(v);
        v("_equipmentBoosterEffect", _equipmentBoosterEffect);
        v("ModifyParametersOf", ModifyParametersOf);
        v("OnlyApplyToModifiableEntities", OnlyApplyToModifiableEntities);
    }
};

}  // namespace game
