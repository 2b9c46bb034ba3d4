#pragma once

#include "engine/random/RandomGenerator.h"

namespace game {

class RandomUtils {
public:
    // Uniform between the two bounds (reversed bounds are swapped), in single precision.
    static float NextFloat(engine::RandomGenerator& random, float min, float max) {
        const float low = min < max ? min : max;
        const float high = min < max ? max : min;
        return low + (high - low) * static_cast<float>(random.NextDouble());
    }
};

}  // namespace game
