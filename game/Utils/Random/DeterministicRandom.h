#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "game/Utils/Random/SubtractiveRandom.h"

namespace game {

// A SubtractiveRandom behind a seed that its owner keeps in saved state and can reset, so that a
// sequence can be replayed from its start.
class DeterministicRandom {
public:
    // Seeded from the tick count; the stored seed stays 0.
    DeterministicRandom();
    explicit DeterministicRandom(std::int32_t seed);

    // Stores the seed and drops the generator: the next draw starts that seed's sequence afresh.
    void ResetBySeed(std::int32_t seed);

    std::int32_t Next() { return Random().Next(); }
    std::int32_t Next(std::int32_t max) { return Random().Next(max); }
    std::int32_t Next(std::int32_t min, std::int32_t max) { return Random().Next(min, max); }
    double NextDouble() { return Random().NextDouble(); }
    // (max - min) x NextDouble() + min.
    double NextDouble(double min, double max) { return (max - min) * NextDouble() + min; }
    // The same in double precision, narrowed to float.
    float NextFloat(float min, float max) {
        return static_cast<float>((static_cast<double>(max) - static_cast<double>(min)) * NextDouble() +
                                  static_cast<double>(min));
    }
    void NextBytes(std::span<std::uint8_t> bytes) { Random().NextBytes(bytes); }

    // The generator, made from the stored seed when there is none.
    SubtractiveRandom& Random();
    void SetRandom(std::unique_ptr<SubtractiveRandom> random) { _randomValue = std::move(random); }

private:
    std::int32_t _seed = 0;
    std::unique_ptr<SubtractiveRandom> _randomValue;
};

}  // namespace game
