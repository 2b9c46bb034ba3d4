#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

enum class EnhancementRank : std::int32_t { Terrible = 0, Bad = 1, Ok = 2, Good = 3, Amazing = 4 };
ENGINE_ENUM_NAMES(EnhancementRank, Terrible, Bad, Ok, Good, Amazing)

// A feature's rating: the percentage of its target band reached, with its rank.
struct EnhancementEvaluation {
    EnhancementRank Rank = EnhancementRank::Terrible;
    float Value = 0.0f;

    EnhancementEvaluation() = default;
    EnhancementEvaluation(EnhancementRank rank, float value) : Rank(rank), Value(value) {}
};

}  // namespace game
