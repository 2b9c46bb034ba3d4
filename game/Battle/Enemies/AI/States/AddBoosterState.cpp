/*
 * Hands the booster over on entry and returns the next state without resting here.
 */
#include "game/Battle/Enemies/AI/States/AddBoosterState.h"

#include "game/Battle/Enemies/Enemy.h"

namespace game {

FSMEntity* AddBoosterState::EnterAndGetNext(FSMEntity*) {
    _e.AddEffect(_d.booster.Get(), 1, EquipType::None);
    return FirstNext();
}

}  // namespace game
