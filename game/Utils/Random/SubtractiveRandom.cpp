/*
 * Turns a seed into a table of 55 values and draws numbers by subtracting one table entry from
 * another. The constructor fills and mixes the table, and InternalSample then advances two indices
 * through it, writing each result back as state for later draws. The other drawing methods scale
 * or reduce that raw draw, so they share one sequence, and the order and kind of calls decide what
 * each one returns.
 */
#include "game/Utils/Random/SubtractiveRandom.h"

#include <chrono>
#include <cstdlib>
#include <limits>

#include "engine/core/Exceptions.h"

namespace game {

namespace {

// Two's-complement wrapping arithmetic, as the algorithm is defined.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

std::int32_t SubtractiveRandom::TickCount() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // Going through the unsigned type keeps the low 32 bits, so the result wraps and may be
    // negative; the seeding accepts either sign.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(TickCount()) {}

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The sign of the seed is dropped, so 5 and -5 start the same sequence. The smallest integer
    // has no positive counterpart and abs would overflow on it, so it shares MBIG's sequence.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t mj = MSEED - subtraction;
    SeedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 have no common factor, so the steps 21, 42, 8, 29... reach each slot from 1 to
        // 54 once; slot 55 was set above.
        const int ii = (21 * i) % 55;
        SeedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = SeedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Works in place: later slots subtract values already changed in this pass, so the
            // loop order is part of the sequence.
            SeedArray[i] = WrapSub(SeedArray[i], SeedArray[1 + (i + 30) % 55]);
            if (SeedArray[i] < 0) SeedArray[i] = WrapAdd(SeedArray[i], MBIG);
        }
    }
    inext = 0;
    inextp = 21;
}

std::int32_t SubtractiveRandom::InternalSample() {
    std::int32_t locINext = inext + 1;
    std::int32_t locINextp = inextp + 1;
    // Slot 0 stays unused, so both indices wrap from 55 to 1 and keep their distance of 21.
    if (locINext >= 56) locINext = 1;
    if (locINextp >= 56) locINextp = 1;
    std::int32_t retVal = WrapSub(SeedArray[locINext], SeedArray[locINextp]);
    // Keeps the draw below MBIG, without which Sample could return 1 and a ranged draw its
    // excluded maximum.
    if (retVal == MBIG) --retVal;
    if (retVal < 0) retVal = WrapAdd(retVal, MBIG);
    SeedArray[locINext] = retVal;
    inext = locINext;
    inextp = locINextp;
    return retVal;
}

double SubtractiveRandom::Sample() {
    return InternalSample() * (1.0 / MBIG);
}

std::int32_t SubtractiveRandom::Next() {
    return InternalSample();
}

double SubtractiveRandom::GetSampleForLargeRange() {
    std::int32_t result = InternalSample();
    // The second draw decides the sign, which spreads the sample over twice the range.
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    // Shifts the signed draw from -(MBIG - 1)..MBIG - 1 to 0..2 * MBIG - 2; the divisor is one
    // more than that top, so the result stays below 1.
    d += MBIG - 1;
    d /= 2.0 * MBIG - 1;
    return d;
}

std::int32_t SubtractiveRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        throw engine::ArgumentOutOfRangeException(
            "'minValue' cannot be greater than maxValue. (Parameter 'minValue')");
    }
    // Subtracted in 64 bits because the full integer span, 4294967295, does not fit in 32. A range
    // up to MBIG costs one draw, a wider one two. For -10 to 10, a sample of 0.75 gives 15 - 10 =
    // 5.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

std::int32_t SubtractiveRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw engine::ArgumentOutOfRangeException(
            "'maxValue' must be greater than or equal to zero. (Parameter 'maxValue')");
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

double SubtractiveRandom::NextDouble() {
    return Sample();
}

void SubtractiveRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& byte : buffer) byte = static_cast<std::uint8_t>(InternalSample() % 256);
}

}  // namespace game
