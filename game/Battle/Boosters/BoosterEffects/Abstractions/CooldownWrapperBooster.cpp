/*
 * Start applies the boosters and marks this one active; the removal of the last applied effect
 * starts the cooldown, whose end makes Tick return false.
 */
#include "game/Battle/Boosters/BoosterEffects/Abstractions/CooldownWrapperBooster.h"

namespace game {

CooldownWrapperBooster::CooldownWrapperBooster(const CooldownWrapperBoosterData& data,
                                               ILocksResolver& locksResolver, float stackCount,
                                               EquipType sourceSlot)
    : WithCooldownBooster(data, locksResolver, stackCount, sourceSlot) {}

void CooldownWrapperBooster::Reactivate(Unit*, bool) {}

bool CooldownWrapperBooster::Tick(Unit*, float) {
    return _isActive;
}

void CooldownWrapperBooster::OnEffectRemoved(const EffectRemovedEvent& e) {
    WithCooldownBooster::OnEffectRemoved(e);
    // The base call must come first, as it drops the removed effect from the list that
    // HasActiveEffects reads.
    if (!HasActiveEffects()) StartCooldown();
}

void CooldownWrapperBooster::Start() {
    _isActive = true;
    ApplyBoosters();
}

void CooldownWrapperBooster::OnCooldownEnd() {
    _isActive = false;
}

}  // namespace game
