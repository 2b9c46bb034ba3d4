#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace bench_support {

// What a benchmark that plays a battle saw in the frames it timed, checked after the timing against
// floors per simulated second. A battle that stopped (its run ended behind a result screen, the game
// paused, the player's weapons gone) still runs frames, cheaper ones, and its figures would pass for a
// battle's: such a benchmark fails instead of reporting them.
class BattleLiveness {
public:
    // Counts the benchmark did not take stay negative and are not checked.
    struct Window {
        std::int64_t frames = 0;
        double frameSeconds = 1.0 / 60;
        std::int64_t kills = -1;
        std::int64_t pickups = -1;
        std::int64_t respawns = -1;
    };

    // At least one kill and one respawn a simulated second and one pickup in twenty: whole periods
    // only, so a window shorter than a period asks nothing of that count (the few frames of a drawn
    // battle in the short pass).
    static std::int64_t KillFloor(const Window& window);
    static std::int64_t PickupFloor(const Window& window);
    static std::int64_t RespawnFloor(const Window& window);
    // Fails `state` (SkipWithError) naming the first count under its floor; whether all were met.
    static bool Check(benchmark::State& state, const Window& window);
};

}  // namespace bench_support
