/*
 * Owns the one generator the random helpers share; Init replaces it, so references from an earlier
 * Rng call then dangle.
 */
#include "game/Utils/CollectionUtils.h"

namespace game {

std::unique_ptr<engine::RandomGenerator> CollectionUtils::rng;

void CollectionUtils::Init() {
    rng = std::make_unique<engine::RandomGenerator>();
}

engine::RandomGenerator& CollectionUtils::Rng() {
    if (!rng) Init();
    return *rng;
}

}  // namespace game
