#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// What a card applies. The values are stored in the card assets and reported to analytics.
enum class EffectCardType : std::int32_t {
    None = 0,
    ApplyPlayerEffect = 1,
    ApplyEnemyEffect = 2,
    AddResource = 3,
    SpawnEnemy = 4,
};
ENGINE_ENUM_NAMES(EffectCardType, None, ApplyPlayerEffect, ApplyEnemyEffect, AddResource, SpawnEnemy)

// The rarity of a dual pool; Random stands for every pool in a choice's configuration.
enum class DualEffectSourceType : std::int32_t { Random = 0, Common = 1, Uncommon = 2, Rare = 3 };
ENGINE_ENUM_NAMES(DualEffectSourceType, Random, Common, Uncommon, Rare)

// Which kind of choice a source set feeds.
enum class EffectCardSelectionType : std::int32_t {
    None = 0,
    HardModeFirst = 1,
    HardModeWave = 2,
    HardModeBoss = 3,
};
ENGINE_ENUM_NAMES(EffectCardSelectionType, None, HardModeFirst, HardModeWave, HardModeBoss)

}  // namespace game
