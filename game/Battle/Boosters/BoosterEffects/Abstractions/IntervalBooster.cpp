/*
 * Repeats its boosters in a cycle: OnCooldownEnd applies them and starts the cooldown, which calls
 * OnCooldownEnd again when it ends.
 */
#include "game/Battle/Boosters/BoosterEffects/Abstractions/IntervalBooster.h"

#include "engine/di/Container.h"
#include "game/Battle/Units/IBattleContext.h"

namespace game {

IntervalBooster::IntervalBooster(const IntervalBoosterData& data, ILocksResolver& locksResolver,
                                 float stackCount, EquipType sourceSlot, engine::Container* scope)
    : WithCooldownBooster(data, locksResolver, stackCount, sourceSlot), _scope(scope) {}

void IntervalBooster::Activate(Unit* unit) {
    if (!IBattleContext::IsBattleScope(_scope)) return;
    WithCooldownBooster::Activate(unit);
}

void IntervalBooster::OnCooldownEnd() {
    ApplyBoosters();
    // The countdown waits for the applied effects: if they last 4 seconds and the cooldown is 10,
    // the next application comes after about 14.
    StartCooldown();
}

}  // namespace game
