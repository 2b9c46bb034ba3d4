#pragma once

#include <cstdint>

namespace game {

// Why a golden purchase cannot be made now (flags); CanLevelUp (none) also allows a stat upgrade.
enum class GoldenUpgradeResult : std::int32_t {
    CanLevelUp = 0,
    NotAllStatsMaxed = 1,
    NotUnlockedWave = 2,
    NotEnoughMoney = 4,
    MaxLevelReached = 8
};

constexpr GoldenUpgradeResult operator|(GoldenUpgradeResult a, GoldenUpgradeResult b) {
    return static_cast<GoldenUpgradeResult>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(GoldenUpgradeResult value, GoldenUpgradeResult flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace game
