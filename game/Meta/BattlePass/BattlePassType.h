#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

// The reward tracks of a battle pass.
enum class BattlePassType : std::int32_t { Free = 0, BattlePass = 1, SuperBattlePass = 2 };
ENGINE_ENUM_NAMES(BattlePassType, Free, BattlePass, SuperBattlePass)

// Throws ArgumentOutOfRangeException for a value that is no track.
inline void ThrowIfNotATrack(BattlePassType type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value > 2)
        throw engine::ArgumentOutOfRangeException("Unknown battle pass type " + std::to_string(value));
}

// Where a pass is sold in the shop: each pass takes only the purchases of its own place.
enum class BattlePassPlaceType : std::int32_t {
    FollowersLeaderboard = 0,
    Roulette = 1,
    Raffle = 2,
    MainChampionship = 3,
    CombatMastery = 4,
};
ENGINE_ENUM_NAMES(BattlePassPlaceType, FollowersLeaderboard, Roulette, Raffle, MainChampionship,
                  CombatMastery)

}  // namespace game
