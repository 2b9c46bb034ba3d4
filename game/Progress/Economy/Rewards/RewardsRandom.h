#pragma once

#include <cstdint>

#include "engine/random/RandomGenerator.h"

namespace game {

// The generator of the rewards' draws, one for the app: unpredictable in the game, seeded in tests.
class RewardsRandom {
public:
    RewardsRandom() = default;
    explicit RewardsRandom(std::uint64_t seed) : Generator(seed) {}

    engine::RandomGenerator Generator;
};

}  // namespace game
