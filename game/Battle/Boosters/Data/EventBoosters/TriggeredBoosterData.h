#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

// Revives the player on the spot when its health runs out, Usages times.
class AutoReviveBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.AutoReviveBoosterData";
    static constexpr std::string_view EffectNameKey = "AutoReviveBoosterData_EffectName";
    static constexpr std::string_view DefaultFormat = "AutoReviveBoosterData_FormatDesc";
    static constexpr std::string_view UsagesKey = "HealthDependentBooster_Usages";

    // The share of the maximum health the player comes back with.
    float HpPercentAfterRevival = 0.5f;
    std::int32_t Usages = 1;

    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // The "_FormatDesc" text (else the default one) with the share as a percentage, then the usages.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("HpPercentAfterRevival", HpPercentAfterRevival);
        v("Usages", Usages);
    }
};

// Hits its unit deals with the chosen weapons put its boosters on the target, with a chance; then it
// waits until they have all left the target and its cooldown has passed.
class OnHitWithCooldownBoosterData final : public WithCooldownBoosterData, public IEquipmentBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.OnHitWithCooldownBoosterData";
    static constexpr std::string_view DefaultFormat = "OnHitWithCooldownBoosterData_FormatDesc";
    static constexpr std::string_view DefaultFormatWithChance =
        "OnHitWithCooldownAndChanceBoosterData_FormatDesc";

    EquipmentBoosterData _equipmentBoosterEffect;
    // 1 or more: every hit while armed.
    float Chance = 1;

    bool OnlyApplyToSource() const override { return _equipmentBoosterEffect.OnlyApplyToSource; }
    WeaponSelectionType ApplyToWeapons() const override { return _equipmentBoosterEffect.ApplyToWeapons; }
    const std::vector<WeaponType>& WeaponTypes() const override {
        return _equipmentBoosterEffect.WeaponTypes;
    }
    bool ShouldApplyTo(WeaponType weaponType) const override {
        return _equipmentBoosterEffect.ShouldApplyTo(weaponType);
    }
    // The boosters' descriptions and the cooldown, with the chance as a percentage below 1.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        WithCooldownBoosterData::Visit(v);
        v("_equipmentBoosterEffect", _equipmentBoosterEffect);
        v("Chance", Chance);
    }
};

// Each use of its skill adds its boosters to its unit, StackCount x their stacks.
class OnSkillUsedBoosterData final : public BoosterEffectData, public IStackableBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.OnSkillUsedBoosterData";
    static constexpr std::string_view DefaultFormat = "OnSkillUsedFormat";

    float _maxStackCount = -1;
    DefinitionReference<PartActiveSkillData> Skill;
    std::vector<EffectToApply> AppliedBoosters;

    float MaxStackCount() const override { return _maxStackCount; }
    // The applied boosters' names joined by ", ".
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("MaxStackCount", _maxStackCount);
        v("Skill", Skill);
        v("AppliedBoosters", AppliedBoosters);
    }
};

}  // namespace game
