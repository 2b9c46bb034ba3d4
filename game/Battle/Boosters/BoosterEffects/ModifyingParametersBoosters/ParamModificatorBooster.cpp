/*
 * Decides whether a stat modifier counts for a given value and how much it adds, and looks after
 * the pooled visual shown on the unit meanwhile. Matching and strength are separate: ShouldApply
 * compares parameter, tags, slot and weapon, while conditions and disabled stacks affect only
 * GetModifier. The visual is taken on reactivation or a later tick and given back in Stop.
 */
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"

#include <algorithm>

#include "game/Utils/Pool/ObjectPool.h"

namespace game {

ParamModificatorBooster::ParamModificatorBooster(const ParamModificatorBoosterData& data,
                                                 ILocksResolver& locksResolver, float stackCount,
                                                 EquipType sourceSlot)
    : ModifyingParametersBooster(data, locksResolver, stackCount, sourceSlot) {}

float ParamModificatorBooster::GetModifier() const {
    if (!CanApply()) return 0;
    // A value of 0.1 with 5 stacks, 2 of them disabled, gives 0.3. Disabling more stacks than
    // there are gives 0 rather than a reversed effect.
    return EffectData().value * std::max(StackCount() - _disabledStackCount, 0.0f);
}

bool ParamModificatorBooster::ShouldApply(ParamType paramType, ModificatorType modificatorType,
                                          std::string_view enemyTag, const WeaponTagSet& weaponTags,
                                          EquipType sourceSlot, WeaponType weaponType,
                                          const IEntityWithModifiableParameters* modifiedEntity) const {
    const ParamModificatorBoosterData& data = EffectData();
    if (paramType != ParameterType() || modificatorType != ModificationType()) return false;
    if (data.ApplyAsRarityEffectToSourceOnly() && sourceSlot != SourceSlot()) return false;
    if (!data.weaponTag.empty() && !weaponTags.contains(data.weaponTag)) return false;
    // A modifier with an enemy tag counts only against that tag, one without only when no tag is asked.
    if (!(enemyTag.empty() && data.enemyTag.empty()) && enemyTag != data.enemyTag) return false;
    // Either match is enough: the weapon type, or failing that the modified entity together with
    // its slot.
    if (data.ShouldApplyTo(weaponType)) return true;
    return data.ShouldApplyTo(modifiedEntity, sourceSlot);
}

void ParamModificatorBooster::SetStacksEnabled(bool enabled, float count) {
    // Disabled stacks are tallied apart and StackCount stays as it was, so enabling must pass the
    // same count that was disabled.
    _disabledStackCount += enabled ? -count : count;
}

void ParamModificatorBooster::Reactivate(Unit* unit, bool) {
    // The first unit is kept while it exists; a re-add only restarts the time and makes sure the
    // visual is there.
    if (!Player()) SetPlayer(unit);
    RestartTime();
    TakeVisual(Player());
}

bool ParamModificatorBooster::Tick(Unit* unit, float deltaTime) {
    // The visual goes with its scene: the next tick takes a new one.
    TakeVisual(unit);
    return ModifyingParametersBooster::Tick(unit, deltaTime);
}

void ParamModificatorBooster::Stop(Unit* unit) {
    ModifyingParametersBooster::Stop(unit);
    engine::Transform* visual = _effect.Get();
    // The reference is cleared before the visual is handed back, so a repeated Stop finds nothing
    // to release.
    _effect.Reset();
    if (!visual) return;
    if (ObjectPool* pool = unit ? unit->Pool() : nullptr) {
        pool->Release(visual);
    } else {
        engine::Destroy(visual->GetObject());
    }
}

void ParamModificatorBooster::TakeVisual(Unit* unit) {
    const std::string& name = EffectData().activateEffectTemplate;
    // Called on every tick, so it returns early while a visual is still held; otherwise each frame
    // would take another from the pool.
    if (name.empty() || _effect || !unit) return;
    ObjectPool* pool = unit->Pool();
    if (!pool) return;
    _effect = &pool->Get<engine::Transform>(name, &unit->BoosterEffectsTransform());
}

}  // namespace game
