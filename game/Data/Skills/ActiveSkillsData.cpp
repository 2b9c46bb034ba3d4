/*
 * Links the definition references of three active skill kinds, passing the skill's own id and the
 * field name with each.
 */
#include "game/Data/Skills/ActiveSkillsData.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void DiscoActiveSkillData::LinkReferences(IDefinitionsProvider& definitions) {
    DiscoBooster.Link(definitions, Id(), "DiscoBooster");
}

void ProjectileActiveSkillData::LinkReferences(IDefinitionsProvider& definitions) {
    // Iterates by reference so the stored entries are linked, not copies; all tiers report the
    // same field name.
    for (WeaponPerTier& entry : WeaponPerTiers)
        entry.RangeWeaponCharacteristic.Link(definitions, Id(), "WeaponPerTiers");
}

void SpawnUnitActiveSkillData::LinkReferences(IDefinitionsProvider& definitions) {
    DamageBooster.Link(definitions, Id(), "DamageBooster");
}

}  // namespace game
