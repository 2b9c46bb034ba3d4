#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kinds of enemies (and of the allies that share their class).
enum class EnemyTag : std::int32_t {
    None = -2,
    All = -1,
    Regular = 0,
    Swarm = 1,
    Ranged = 2,
    Tank = 3,
    Speedy = 4,
    Kamikaze = 5,
    Chest = 6,
    Boss = 7,
    Barrel = 8,
    Untargetable = 9,
    Chest2 = 10,
    Turret = 11,
    BufferHp = 12,
    Elite = 13,
    Pet = 14,
    WorldBoss = 15,
};
ENGINE_ENUM_NAMES(EnemyTag, None, All, Regular, Swarm, Ranged, Tank, Speedy, Kamikaze, Chest, Boss, Barrel,
                  Untargetable, Chest2, Turret, BufferHp, Elite, Pet, WorldBoss)

}  // namespace game
