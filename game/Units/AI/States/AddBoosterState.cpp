/*
 * Applies the configured booster as a single stack without a source slot, then moves on
 * immediately.
 */
#include "game/Units/AI/States/AddBoosterState.h"

#include "game/Units/Enemies/Enemy.h"

namespace game {

FSMEntity* AddBoosterState::EnterAndGetNext(FSMEntity*) {
    _e.AddEffect(_d.booster.Get(), 1, EquipType::None);
    return FirstNext();
}

}  // namespace game
