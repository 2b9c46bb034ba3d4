#pragma once

#include <string>

#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// The analytics name of a by-tier board's league: "League_1" for Tier1, "HardLeague_1" for HardTier1.
inline std::string LeaderboardTypeOf(PartTier league) {
    const auto value = static_cast<int>(league);
    if (value >= static_cast<int>(PartTier::HardTier1)) return "HardLeague_" + std::to_string(value - 100);
    return "League_" + std::to_string(value + 1);
}

}  // namespace game
