#pragma once

#include <cstdint>

namespace game {

// The resources a run starts with, chosen in the meta scene and given once in the battle.
struct InitialResourceValues {
    std::int32_t Coins = 0;
    std::int32_t Exp = 0;
    std::int32_t Followers = 0;

    bool HasValue() const { return Coins > 0 || Exp > 0 || Followers > 0; }
};

}  // namespace game
