/*
 * Fills weapon data from imported numbers, links its references to other definitions and answers
 * lookups on it. Each derived setter or linker shown runs the base version first, then handles its
 * own fields. The shot-parameter methods here are the fallback for kinds that do not override
 * them.
 */
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"

namespace game {

// Built on the first call and then kept, so later edits to weaponTags do not show up. The separate
// flag lets an empty tag list count as built too.
const WeaponTagSet& BaseWeaponCharacteristics::WeaponTags() const {
    if (!_weaponTagsBuilt) {
        _weaponTags = WeaponTagSet(weaponTags.begin(), weaponTags.end());
        _weaponTagsBuilt = true;
    }
    return _weaponTags;
}

const BaseWeaponCharacteristics* BaseWeaponCharacteristics::GetForPart(const IPartInventoryData& part,
                                                                       IDefinitionsProvider& definitions) {
    // The type is checked first, so other parts never reach the definition lookup.
    if (part.Type() != PartType::Weapon) return nullptr;
    WeaponPartDataConfig* config = nullptr;
    if (!definitions.TryGet(part.DefId(), config)) return nullptr;
    return config->Weapon.Get();
}

// Entries are linked in place, hence the non-const loop reference. The id and field name passed
// along identify the owner of a reference.
void BaseWeaponCharacteristics::LinkReferences(IDefinitionsProvider& definitions) {
    for (EffectToApply& entry : PermanentBoosters) entry.Link(definitions, Id(), "PermanentBoosters");
    boosters.Link(definitions, Id());
}

}  // namespace game

namespace game {

WeaponParameters BaseWeaponCharacteristics::GetRelevantParameters(IWeaponParameterSource&, EquipType) const {
    return {};
}

// Of the kinds declared with this class, only the ranged ones override this; a ballistic weapon
// fired by a skill gets this empty result.
WeaponParameters BaseWeaponCharacteristics::GetRelevantParametersForSkill(
    const IEntityWithModifiableParameters*, IWeaponParameterSource&, EquipType) const {
    return {};
}

void BaseWeaponCharacteristics::SetData(float attackSpeedValue, float attackDistance, float aoeRadiusImp,
                                        std::int32_t aoeDamageImp) {
    attackSpeed = attackSpeedValue;
    _attackDistance = attackDistance;
    aoeRadius = aoeRadiusImp;
    aoeDamage = aoeDamageImp;
    // Derived from the damage alone, not the radius: 50 turns aoe on, 0 or a negative value turns
    // it off, even if it was on before.
    aoe = aoeDamageImp > 0;
}

void RangeWeaponCharacteristic::SetDataRange(float attackSpeedValue, float attackDistance, float aoeRadiusImp,
                                             std::int32_t aoeDamageImp, float attackAdditionalDistance,
                                             std::int32_t projectileCountValue, float projectileSpeedValue,
                                             bool canPierce) {
    SetData(attackSpeedValue, attackDistance, aoeRadiusImp, aoeDamageImp);
    _attackAdditionalDistance = attackAdditionalDistance;
    _projectileCount = projectileCountValue;
    _projectileSpeed = projectileSpeedValue;
    _canPirce = canPierce;
}

void RangeWeaponCharacteristic::LinkReferences(IDefinitionsProvider& definitions) {
    // This override replaces the base one, so without this call PermanentBoosters and the booster
    // roll would stay unlinked.
    BaseWeaponCharacteristics::LinkReferences(definitions);
    impulseSettings.Link(definitions, Id(), "impulseSettings");
    trajectoryData.Link(definitions, Id(), "trajectoryData");
}

void BallisticWeaponCharacteristic::LinkReferences(IDefinitionsProvider& definitions) {
    BaseWeaponCharacteristics::LinkReferences(definitions);
    ballisticImpulseSettings.Link(definitions, Id(), "ballisticImpulseSettings");
}

// Only the three spray values are set here; effect, spray time and delays keep what they had.
void SprayWeaponCharacteristic::SetDataSpray(float attackSpeedValue, float attackDistance, float aoeRadiusImp,
                                             std::int32_t aoeDamageImp, float ticksPerSecondImp,
                                             float sprayLengthImp, float sprayAngleImp) {
    SetData(attackSpeedValue, attackDistance, aoeRadiusImp, aoeDamageImp);
    ticksPerSecond = ticksPerSecondImp;
    sprayLength = sprayLengthImp;
    sprayAngle = sprayAngleImp;
}

void SprayWeaponCharacteristic::LinkReferences(IDefinitionsProvider& definitions) {
    BaseWeaponCharacteristics::LinkReferences(definitions);
    ballisticImpulseSettings.Link(definitions, Id(), "ballisticImpulseSettings");
}

}  // namespace game
