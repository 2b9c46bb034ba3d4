/*
 * Mirrors changes in the stack count onto the unit, adding and removing the same ParamModificator
 * under the same source slot. Until Activate has stored a unit, or while CanApply is false, both
 * callbacks do nothing.
 */
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/ParamModificatorConfigurableBooster.h"

namespace game {

void ParamModificatorConfigurableBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    ConfigurableBooster::Activate(unit);
    _unit = unit;
}

void ParamModificatorConfigurableBooster::OnAddStacks(float stackCount) {
    if (!CanApply() || !_unit) return;
    _unit->AddEffect(EffectData().ParamModificator.Get(), stackCount, SourceSlot());
}

void ParamModificatorConfigurableBooster::OnRemoveStacks(float stackCount) {
    if (!CanApply() || !_unit) return;
    _unit->RemoveEffectStacks(EffectData().ParamModificator.Get(), stackCount, SourceSlot());
}

}  // namespace game
