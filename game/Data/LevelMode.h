#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kind of level being played: Main and Hard are the campaign modes, BossRush to WorldBoss the
// challenge modes.
enum class LevelMode : std::int32_t {
    None = -1,
    Main = 0,
    BossRush = 1,
    GoldRush = 2,
    CollabMode = 3,
    LabMode = 4,
    PetShowcase = 5,
    WorldBoss = 6,
    Hard = 7,
};
ENGINE_ENUM_NAMES(LevelMode, None, Main, BossRush, GoldRush, CollabMode, LabMode, PetShowcase, WorldBoss,
                  Hard)

}  // namespace game
