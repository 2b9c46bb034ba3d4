#pragma once

#include <cstdint>

#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// An artifact as the power rating and the advisor read it: its level and its rarity.
struct ArtifactData {
    std::int32_t Lvl = 0;
    game::RarityType RarityType = game::RarityType::Common;
};

}  // namespace game
