#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/random/RandomGenerator.h"

namespace engine {

// The engine's global random source, for gameplay variety that need not repeat (spread, rolls,
// effects). Main thread only. In a normal run it starts from an unpredictable seed; tests call
// InitState to make every draw, and every generator seeded through NewSeed, reproducible.
class Random {
public:
    // Restarts the global sequence and the seed sequence from `seed`.
    static void InitState(std::uint64_t seed);
    // Restarts both sequences from an unpredictable seed (the state of a new process).
    static void Randomize();

    // A seed for a fresh generator (the "clock-seeded" generators of the game). Draws from its own
    // sequence, so making generators does not change the global draws.
    static std::uint64_t NewSeed();

    // Uniform in [0, 1], both ends possible.
    static float Value();
    // Uniform whole number in [minInclusive, maxExclusive); minInclusive when both are equal.
    // Reversed bounds are swapped.
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends possible. Reversed bounds are swapped.
    static float Range(float minInclusive, float maxInclusive);
    // A uniform point in the disc of radius 1.
    static glm::vec2 InsideUnitCircle();
    // A uniform point in the ball of radius 1.
    static glm::vec3 InsideUnitSphere();
    // A uniform point on the sphere of radius 1.
    static glm::vec3 OnUnitSphere();

    // The global generator itself, for code that takes a generator.
    static RandomGenerator& Generator();
};

}  // namespace engine
