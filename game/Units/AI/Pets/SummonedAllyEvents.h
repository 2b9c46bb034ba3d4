#pragma once

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class Enemy;

// Messages of summoned allies and temporary pets, published on the message broker.

// A pet or skill unit of the equipment slot dealt damage (before the target's health capped it).
struct PlayerSummonDamageDealtEvent {
    EquipType Slot = EquipType::None;
    float Damage = 0;
};

// An ally unit came onto the field.
struct TemporaryAllySpawnEvent {
    Enemy* Unit = nullptr;
};

// A temporary pet dealt damage (before the target's health capped it).
struct TemporaryPetDamageDealtEvent {
    Enemy* Unit = nullptr;
    float Damage = 0;
};

}  // namespace game
