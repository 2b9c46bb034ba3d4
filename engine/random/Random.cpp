#include "engine/random/Random.h"

#include <chrono>
#include <cmath>
#include <random>
#include <utility>

namespace engine {

namespace {

std::uint64_t UnpredictableSeed() {
    std::random_device device;
    const auto high = static_cast<std::uint64_t>(device()) << 32;
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (high | device()) ^ clock;
}

struct GlobalRandom {
    RandomGenerator values;
    RandomGenerator seeds;
    explicit GlobalRandom(std::uint64_t seed) : values(seed), seeds(seed ^ 0x5DEECE66Dull) {}
};

GlobalRandom& Global() {
    static GlobalRandom global(UnpredictableSeed());
    return global;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Global() = GlobalRandom(seed);
}

void Random::Randomize() {
    Global() = GlobalRandom(UnpredictableSeed());
}

std::uint64_t Random::NewSeed() {
    return Global().seeds.NextUInt64();
}

RandomGenerator& Random::Generator() {
    return Global().values;
}

float Random::Value() {
    return Global().values.NextFloatInclusive();
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive < minInclusive) std::swap(minInclusive, maxExclusive);
    return Global().values.Next(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Global().values.NextFloatInclusive();
}

namespace {

// A point of the cube [-1, 1]^N, its coordinates drawn one after another from the last to the first:
// the order is fixed here, not left to how a compiler orders a constructor's arguments, so a seed
// gives the same points on every compiler (this is the order the battles replayed so far were drawn
// in).
template <int N>
glm::vec<N, float> DrawPoint(RandomGenerator& rng) {
    glm::vec<N, float> point;
    for (int i = N - 1; i >= 0; --i) point[i] = rng.NextFloat() * 2.0f - 1.0f;
    return point;
}

}  // namespace

glm::vec2 Random::InsideUnitCircle() {
    auto& rng = Global().values;
    // Rejection keeps the distribution uniform; about 1.27 tries on average.
    while (true) {
        const glm::vec2 p = DrawPoint<2>(rng);
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    auto& rng = Global().values;
    while (true) {
        const glm::vec3 p = DrawPoint<3>(rng);
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 Random::OnUnitSphere() {
    auto& rng = Global().values;
    while (true) {
        const glm::vec3 p = DrawPoint<3>(rng);
        const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) return p / std::sqrt(lengthSquared);
    }
}

}  // namespace engine
