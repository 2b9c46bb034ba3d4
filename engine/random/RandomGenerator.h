#pragma once

#include <cstdint>

namespace engine {

// A small, fast, seeded uniform generator (xoshiro256**). Same seed, same sequence on every
// platform. Not for cryptography.
class RandomGenerator {
public:
    // Seeded from Random::NewSeed(): unpredictable in a normal run, reproducible after
    // Random::InitState in tests.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed);

    void Seed(std::uint64_t seed);

    std::uint64_t NextUInt64();
    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }
    // Uniform in [0, 1).
    double NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }
    // Uniform in [0, 1).
    float NextFloat() { return static_cast<float>(NextUInt32() >> 8) * 0x1.0p-24f; }
    // Uniform in [0, 1], both ends possible.
    float NextFloatInclusive();
    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0. Throws ArgumentOutOfRangeException
    // ("maxValue") when maxExclusive is negative.
    std::int32_t Next(std::int32_t maxExclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when both are equal. Throws
    // ArgumentOutOfRangeException ("minValue") when minInclusive > maxExclusive.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [0, bound) without bias; 0 when bound is 0.
    std::uint64_t NextBelow(std::uint64_t bound);

private:
    std::uint64_t _state[4];
};

}  // namespace engine
