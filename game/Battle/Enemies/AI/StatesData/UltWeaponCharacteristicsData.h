#pragma once

#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// One wave of the octopus's ultimate: the damage of its weapon, how fast its area grows (size per
// second), how long it stays, the pause before the next wave, whether it heals the player (and after
// how long), the effects it puts on the units it hits and the slot its damage counts for.
struct UltWeaponCharacteristicsData {
    DefinitionReference<BaseWeaponCharacteristics> WeaponCharacteristics;
    float Speed = 0;
    float Lifetime = 0;
    float DelayToNext = 0;
    bool IsHealWave = false;
    float HealDelay = 0;
    std::vector<EffectToApply> EffectsToApply;
    game::EquipType EquipType = game::EquipType::None;

    template <class V>
    void Visit(V& v) {
        v("WeaponCharacteristics", WeaponCharacteristics);
        v("Speed", Speed);
        v("Lifetime", Lifetime);
        v("DelayToNext", DelayToNext);
        v("IsHealWave", IsHealWave);
        v("HealDelay", HealDelay);
        v("EffectsToApply", EffectsToApply);
        v("EquipType", EquipType);
    }
};

}  // namespace game
