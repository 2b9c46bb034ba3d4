/*
 * Decides after the timing whether a battle kept producing events. The floors come from simulated
 * time, frames times frameSeconds, and not from the time the benchmark took. Check compares the
 * counts with them in order and marks the state as failed at the first shortfall.
 */
#include "bench/support/BattleLiveness.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace bench_support {
namespace {

std::int64_t PerSeconds(const BattleLiveness::Window& window, double seconds) {
    const double played = static_cast<double>(window.frames) * window.frameSeconds;
    // Rounding down drops the unfinished period: 1530 frames at 1/60 s are 25.5 s, which gives a
    // floor of 25 for kills and of 1 for pickups.
    return static_cast<std::int64_t>(std::floor(played / seconds));
}

}  // namespace

std::int64_t BattleLiveness::KillFloor(const Window& window) {
    return PerSeconds(window, 1);
}

std::int64_t BattleLiveness::PickupFloor(const Window& window) {
    return PerSeconds(window, 20);
}

std::int64_t BattleLiveness::RespawnFloor(const Window& window) {
    return PerSeconds(window, 1);
}

bool BattleLiveness::Check(benchmark::State& state, const Window& window) {
    struct Count {
        const char* name;
        std::int64_t value;
        std::int64_t floor;
    };
    const Count counts[] = {{"kills", window.kills, KillFloor(window)},
                            {"pickups", window.pickups, PickupFloor(window)},
                            {"respawns", window.respawns, RespawnFloor(window)}};
    for (const Count& count : counts) {
        // A count equal to its floor passes, and a floor of 0 cannot fail.
        if (count.value < 0 || count.value >= count.floor) continue;
        // Kept past the call: the benchmark library may hold the text rather than copy it.
        static std::string message;
        message = "the timed battle was not live: " + std::to_string(count.value) + " " + count.name +
                  " in " + std::to_string(window.frames) + " frames, under the floor of " +
                  std::to_string(count.floor);
        state.SkipWithError(message.c_str());
        return false;
    }
    return true;
}

}  // namespace bench_support
