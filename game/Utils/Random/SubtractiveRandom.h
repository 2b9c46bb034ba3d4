#pragma once

#include <cstdint>
#include <span>

namespace game {

// The game's own seeded generator: the subtractive method over a ring of 55 values, seeded through
// 161803398. One seed gives the same sequence on every device and in every build, so bots and
// names rebuilt from a saved seed come out the same. Not for cryptography.
class SubtractiveRandom {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;
    static constexpr std::int32_t MZ = 0;

    // Seeded with the system's millisecond tick count.
    SubtractiveRandom();
    explicit SubtractiveRandom(std::int32_t seed);
    virtual ~SubtractiveRandom() = default;
    SubtractiveRandom(const SubtractiveRandom&) = default;
    SubtractiveRandom& operator=(const SubtractiveRandom&) = default;

    // In [0, 1).
    virtual double Sample();
    // In [0, 2147483647).
    virtual std::int32_t Next();
    // In [minValue, maxValue); minValue when equal. ArgumentOutOfRangeException ("minValue") when
    // minValue > maxValue.
    virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // In [0, maxValue); 0 when maxValue is 0. ArgumentOutOfRangeException ("maxValue") below 0.
    virtual std::int32_t Next(std::int32_t maxValue);
    // In [0, 1).
    virtual double NextDouble();
    // Fills every byte with the low eight bits of a fresh draw.
    virtual void NextBytes(std::span<std::uint8_t> buffer);

    // The millisecond tick count of the system as a wrapping 32-bit value.
    static std::int32_t TickCount();

protected:
    // The raw draw, in [0, 2147483647).
    std::int32_t InternalSample();

private:
    double GetSampleForLargeRange();

    std::int32_t inext = 0;
    std::int32_t inextp = 0;
    std::int32_t SeedArray[56] = {};
};

}  // namespace game
