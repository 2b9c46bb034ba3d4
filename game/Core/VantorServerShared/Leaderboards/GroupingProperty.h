#pragma once

#include <cstdint>

namespace game {

// The two kinds of grouping condition. Not the conditions' union keys: a tier condition is kind 0 but
// travels with key 1.
enum class GroupingProperty : std::int32_t { Tier = 0, WaveRange = 1 };

}  // namespace game
