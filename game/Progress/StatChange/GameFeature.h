#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The meta features that change the player character's parameters.
enum class GameFeature : std::int32_t {
    Parts = 0,
    Tree = 1,
    Rarity = 2,
    AdBuffs = 3,
    Collectables = 4,
    Pets = 5,
    GoldenUpgrade = 6,
    Artifacts = 7,
    CombatMastery = 8
};
ENGINE_ENUM_NAMES(GameFeature, Parts, Tree, Rarity, AdBuffs, Collectables, Pets, GoldenUpgrade, Artifacts,
                  CombatMastery)

}  // namespace game
