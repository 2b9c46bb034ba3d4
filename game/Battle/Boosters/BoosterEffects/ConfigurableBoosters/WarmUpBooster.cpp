/*
 * Keeps an on-weapon indicator in step with the stacks of a parameter booster. Activate looks for
 * the indicator on the shared visual and hands it the stack limit and the weapon's transform,
 * after which the stack callbacks pass on each change before the base alters the unit. The
 * indicator is optional, and without one only the parameter side works.
 */
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/WarmUpBooster.h"

#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Weapons/BoosterIntensityIndicator.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

engine::Transform* WarmUpBooster::WeaponTransform(Unit* unit, EquipType slot) {
    auto* player = dynamic_cast<IPlayer*>(unit);
    Weapon* weapon = player && slot != EquipType::None ? player->GetEquippedWeapon(slot) : nullptr;
    return weapon ? &weapon->GetTransform() : nullptr;
}

BoosterIntensityIndicator* WarmUpBooster::Indicator() const {
    return _indicator.Get();
}

void WarmUpBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    ParamModificatorConfigurableBooster::Activate(unit);
    SharedVfx* visual = VisualEffect();
    _indicator = visual ? visual->GetComponent<BoosterIntensityIndicator>() : nullptr;
    if (BoosterIntensityIndicator* indicator = _indicator.Get())
        indicator->Initialize(_stacksLimit, _target.Get());
}

void WarmUpBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    ParamModificatorConfigurableBooster::OnScopeChanged(unit, resolver);
    // For a unit that is no player, or without a slot, the target given earlier stays in place.
    if (SourceSlot() != EquipType::None && dynamic_cast<IPlayer*>(unit))
        _target = WeaponTransform(unit, SourceSlot());
    if (BoosterIntensityIndicator* indicator = _indicator.Get()) {
        indicator->Initialize(_stacksLimit, _target.Get());
        // The whole current count is sent here, not a change, because the indicator has just been
        // set up again.
        indicator->AddStacks(StackCount());
    }
}

void WarmUpBooster::OnAddStacks(float stackCount) {
    if (BoosterIntensityIndicator* indicator = _indicator.Get()) indicator->AddStacks(stackCount);
    ParamModificatorConfigurableBooster::OnAddStacks(stackCount);
}

void WarmUpBooster::OnRemoveStacks(float stackCount) {
    // Removal uses the same call with the sign turned: losing 2 stacks sends -2.
    if (BoosterIntensityIndicator* indicator = _indicator.Get()) indicator->AddStacks(-stackCount);
    ParamModificatorConfigurableBooster::OnRemoveStacks(stackCount);
}

}  // namespace game
