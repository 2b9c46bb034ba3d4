/*
 * Turns a 64-bit seed into a repeatable stream of uniform integers and floats. Seeding fills the
 * four state words, NextUInt64 advances them, and both Next overloads and NextFloatInclusive draw
 * through NextBelow. Rejection there can use up extra raw draws, so changing how a method draws
 * shifts the later values of a seeded sequence.
 */
#include "engine/random/RandomGenerator.h"

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"

namespace engine {

namespace {

// Advances `x` in place, so repeated calls on one variable give successive words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must be 1 to 63: 0 would shift right by 64, which is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(Random::NewSeed()) {}

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    Seed(seed);
}

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix64 spreads any seed (0 included) over the whole state, never all zeros.
    for (auto& word : _state) word = SplitMix64(seed);
}

std::uint64_t RandomGenerator::NextUInt64() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    // Taken before the xors below change _state[1].
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

float RandomGenerator::NextFloatInclusive() {
    // 2^24 + 1 equally likely values from 0 to 1.
    return static_cast<float>(NextBelow((1u << 24) + 1)) * 0x1.0p-24f;
}

std::uint64_t RandomGenerator::NextBelow(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: unbiased, usually one draw.
    unsigned __int128 m = static_cast<unsigned __int128>(NextUInt64()) * bound;
    auto low = static_cast<std::uint64_t>(m);
    // The threshold is always below `bound`, so a larger `low` skips the costly modulo.
    if (low < bound) {
        // Equals 2^64 mod bound, as 0 - bound wraps. For bound 3 it is 1, so only low == 0 is
        // redrawn.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextUInt64()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

std::int32_t RandomGenerator::Next(std::int32_t maxExclusive) {
    if (maxExclusive < 0) {
        throw ArgumentOutOfRangeException(
            "'maxValue' must be greater than or equal to zero. (Parameter 'maxValue')");
    }
    return static_cast<std::int32_t>(NextBelow(static_cast<std::uint64_t>(maxExclusive)));
}

std::int32_t RandomGenerator::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw ArgumentOutOfRangeException(
            "'minValue' cannot be greater than maxValue. (Parameter 'minValue')");
    }
    // Widened first because the span can overflow 32 bits: -2147483648 to 2147483647 gives
    // 4294967295. Equal bounds give 0, which draws nothing.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(NextBelow(range)));
}

}  // namespace engine
