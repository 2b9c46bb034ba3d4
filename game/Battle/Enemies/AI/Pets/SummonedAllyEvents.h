#pragma once

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class Enemy;
struct PetUIData;

// Messages of summoned allies and temporary pets, published on the message broker.

// A pet or skill unit of the equipment slot dealt damage (before the target's health capped it).
struct PlayerSummonDamageDealtEvent {
    EquipType SourceSlot = EquipType::None;
    float DamageValue = 0;
};

// An ally unit came onto the field.
struct TemporaryAllySpawnEvent {
    Enemy* Unit = nullptr;
};

// A temporary pet dealt damage (before the target's health capped it). The display data is the pet's
// entry in the run record, which outlives the message.
struct TemporaryPetDamageDealtEvent {
    const game::PetUIData* PetUIData = nullptr;
    float DamageValue = 0;
};

}  // namespace game
