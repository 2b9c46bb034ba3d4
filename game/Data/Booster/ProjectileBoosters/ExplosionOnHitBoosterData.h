#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"

namespace game {

// An area explosion around the struck unit on its owner's weapon hits.
class ExplosionOnHitBoosterData final : public BoosterEffectData, public IEquipmentBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ProjectileBoosters.ExplosionOnHitBoosterData";
    static constexpr std::string_view DefaultNameKey = "ExplosionOnHit_EffectName";
    static constexpr std::string_view DefaultInfoKey = "ExplosionOnHit_FormatDesc";

    float FixedAoeRadius = 1;
    float DamageModifier = 1;
    // The name of the explosion's look; none when empty.
    std::string VFX;
    bool ScaleVFXToAoeRadius = true;
    // The struck unit is damaged too.
    bool DagameTrueTarget = false;
    DefinitionReference<WeaponBallisticImpulseSettings> ImpulseSettings;
    bool TargetMustBeDead = false;
    // The explosion's damage carries the weapon, so the units it hits can explode in turn.
    bool WeaponUsageCascade = false;
    Optional<std::vector<DefinitionReference<BaseWeaponCharacteristics>>> FixedWeapons{{}, false};
    EquipmentBoosterData _equipmentBoosterEffect;

    bool UseFixedWeapons() const { return FixedWeapons.Enabled(); }
    bool OnlyApplyToSource() const override { return _equipmentBoosterEffect.OnlyApplyToSource; }
    WeaponSelectionType ApplyToWeapons() const override { return _equipmentBoosterEffect.ApplyToWeapons; }
    const std::vector<WeaponType>& WeaponTypes() const override {
        return _equipmentBoosterEffect.WeaponTypes;
    }
    bool ShouldApplyTo(WeaponType weaponType) const override {
        return _equipmentBoosterEffect.ShouldApplyTo(weaponType);
    }

    // The text of DefaultNameKey.
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // The "_FormatDesc" text (else DefaultInfoKey's) with DamageModifier x level as a percentage.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("FixedAoeRadius", FixedAoeRadius);
        v("DamageModifier", DamageModifier);
        v("VFX", VFX);
        v("ScaleVFXToAoeRadius", ScaleVFXToAoeRadius);
        v("DagameTrueTarget", DagameTrueTarget);
        v("ImpulseSettings", ImpulseSettings);
        v("TargetMustBeDead", TargetMustBeDead);
        v("WeaponUsageCascade", WeaponUsageCascade);
        v("FixedWeapons", FixedWeapons);
        v("_equipmentBoosterEffect", _equipmentBoosterEffect);
    }
};

}  // namespace game
