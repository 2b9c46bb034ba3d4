/*
 * Numbers the achievement tiers so that GetTaskInfo can cast a position of 1 to 5 straight to
 * Silver through BlackRuby.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The achievement tiers, ascending.
enum class StreamHighlightsRankType : std::int32_t {
    Default = 0,
    Silver = 1,
    Gold = 2,
    Diamond = 3,
    Ruby = 4,
    BlackRuby = 5,
};
ENGINE_ENUM_NAMES(StreamHighlightsRankType, Default, Silver, Gold, Diamond, Ruby, BlackRuby)

}  // namespace game
