#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The board kinds a leaderboard tab can show.
enum class LeaderboardTabType : std::int32_t { Followers = 0, WorldBoss = 1, EventRoulette = 2, Might = 3 };
ENGINE_ENUM_NAMES(LeaderboardTabType, Followers, WorldBoss, EventRoulette, Might)

}  // namespace game
