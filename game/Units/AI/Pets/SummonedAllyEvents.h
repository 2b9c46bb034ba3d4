#pragma once

#include "game/BattleSession/Idle/BattleRunData.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class Enemy;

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

// A temporary pet dealt damage (before the target's health capped it).
struct TemporaryPetDamageDealtEvent {
    game::PetUIData PetUIData;
    float DamageValue = 0;
};

}  // namespace game
