/*
 * Takes the configured booster off the unit on entry, then continues without waiting.
 */
#include "game/Units/AI/States/RemoveBoosterState.h"

#include "game/Units/Enemies/Enemy.h"

namespace game {

FSMEntity* RemoveBoosterState::EnterAndGetNext(FSMEntity*) {
    _e.RemoveEffect(_d.booster.Get());
    return FirstNext();
}

}  // namespace game
