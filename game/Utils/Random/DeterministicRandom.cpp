/*
 * Draws go through Random(), which rebuilds a missing generator from the stored seed. ResetBySeed
 * frees the old generator at once, so a reference taken from Random() earlier must not be used
 * afterwards.
 */
#include "game/Utils/Random/DeterministicRandom.h"

namespace game {

DeterministicRandom::DeterministicRandom() : _randomValue(std::make_unique<SubtractiveRandom>()) {}

DeterministicRandom::DeterministicRandom(std::int32_t seed)
    : _seed(seed), _randomValue(std::make_unique<SubtractiveRandom>(seed)) {}

void DeterministicRandom::ResetBySeed(std::int32_t seed) {
    _seed = seed;
    _randomValue.reset();
}

SubtractiveRandom& DeterministicRandom::Random() {
    if (!_randomValue) _randomValue = std::make_unique<SubtractiveRandom>(_seed);
    return *_randomValue;
}

}  // namespace game
