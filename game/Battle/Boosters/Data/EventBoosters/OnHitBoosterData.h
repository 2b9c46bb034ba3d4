#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

// Puts its boosters on the target of its unit's hits with the chosen weapons, with a chance.
class OnHitBoosterData final : public BoosterEffectData,
                               public IStackableBoosterData,
                               public IEquipmentBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.OnHitBoosterData";
    static constexpr std::string_view DefaultFormat = "OnHitBoosterData_FormatDesc";
    static constexpr std::string_view DefaultFormatWithChance = "OnHitBoosterDataWithChance_FormatDesc";

    EquipmentBoosterData _equipmentBoosterEffect;
    // 1 or more: every hit.
    float Chance = 1;
    float _maxStackCount = -1;
    std::vector<EffectToApply> AppliedBoosters;

    float MaxStackCount() const override { return _maxStackCount; }
    bool OnlyApplyToSource() const override { return _equipmentBoosterEffect.OnlyApplyToSource; }
    WeaponSelectionType ApplyToWeapons() const override { return _equipmentBoosterEffect.ApplyToWeapons; }
    const std::vector<WeaponType>& WeaponTypes() const override {
        return _equipmentBoosterEffect.WeaponTypes;
    }
    bool ShouldApplyTo(WeaponType weaponType) const override {
        return _equipmentBoosterEffect.ShouldApplyTo(weaponType);
    }

    // The applied boosters' names joined by ", ".
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // Their descriptions at stacks x level, with the chance as a percentage below 1.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("_equipmentBoosterEffect", _equipmentBoosterEffect);
        v("Chance", Chance);
        v("MaxStackCount", _maxStackCount);
        v("AppliedBoosters", AppliedBoosters);
    }
};

}  // namespace game
