/*
 * Works within the transition itself: the effect is removed first, then FirstNext gives the
 * target.
 */
#include "game/Battle/Enemies/AI/States/RemoveBoosterState.h"

#include "game/Battle/Enemies/Enemy.h"

namespace game {

FSMEntity* RemoveBoosterState::EnterAndGetNext(FSMEntity*) {
    _e.RemoveEffect(_d.booster.Get());
    return FirstNext();
}

}  // namespace game
