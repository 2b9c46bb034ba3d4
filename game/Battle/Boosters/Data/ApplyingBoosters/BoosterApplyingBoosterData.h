#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/ApplyingBoosterExtensions.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Weapons/WeaponType.h"

namespace game {

// Applies its boosters to the attacker or the struck unit when its unit hits, hits critically or is hit.
class BoosterApplyingBoosterData final : public BoosterEffectData, public IStackableBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ApplyingBoosters.BoosterApplyingBoosterData";

    // 0 or less: no ceiling.
    float _maxStackCount = 0;
    std::vector<DefinitionReference<BoosterEffectData>> AppliedBoosters;
    // Only damage from the booster's own source slot triggers it.
    bool OnlyApplyToSource = false;
    // Empty, or holding All: any weapon.
    std::vector<WeaponType> WeaponTypes;
    BoosterApplicationTrigger Trigger = BoosterApplicationTrigger::Attack;
    BoosterApplicationTarget Target = BoosterApplicationTarget::AttackTarget;
    // Per applied effect and per whole stack of this booster.
    std::int32_t Stacks = 0;
    std::int32_t StacksLimit = 0;
    float StackDuration = 0;

    float MaxStackCount() const override { return _maxStackCount; }
    // The format chosen by target, trigger, weapons, own item and conditions, filled with the applied
    // effects' names (clickable), the trigger, the weapons and the conditions. The level is not used.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    // The applied effects' names joined by ", ".
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("_maxStackCount", _maxStackCount);
        v("AppliedBoosters", AppliedBoosters);
        v("OnlyApplyToSource", OnlyApplyToSource);
        v("WeaponTypes", WeaponTypes);
        v("Trigger", Trigger);
        v("Target", Target);
        v("Stacks", Stacks);
        v("StacksLimit", StacksLimit);
        v("StackDuration", StackDuration);
    }
};

}  // namespace game
