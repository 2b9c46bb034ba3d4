#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Whom a board ranks the player against: every player, or the players of the same league.
enum class LeaderboardGroupingType : std::int32_t { World = 0, ByLeague = 1 };
ENGINE_ENUM_NAMES(LeaderboardGroupingType, World, ByLeague)

}  // namespace game
