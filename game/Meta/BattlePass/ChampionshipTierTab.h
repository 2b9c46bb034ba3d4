#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The tabs of a championship league page.
enum class ChampionshipTierTab : std::int32_t { Pass = 0, Leaderboard = 1, GrowthFund = 2 };
ENGINE_ENUM_NAMES(ChampionshipTierTab, Pass, Leaderboard, GrowthFund)

}  // namespace game
