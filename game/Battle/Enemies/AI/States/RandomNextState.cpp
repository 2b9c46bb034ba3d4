/*
 * Draws an index into the connections; an empty list goes to FirstNext beforehand, since no index
 * would fit it.
 */
#include "game/Battle/Enemies/AI/States/RandomNextState.h"

#include "engine/random/Random.h"

namespace game {

FSMEntity* RandomNextState::EnterAndGetNext(FSMEntity*) {
    if (next.empty()) return FirstNext();
    return next[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(next.size())))];
}

}  // namespace game
