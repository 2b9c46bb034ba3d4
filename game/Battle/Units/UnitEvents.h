#pragma once

#include <string_view>

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class Unit;

// Damage a unit took (the player character or an enemy), published on the message broker. The units and
// texts are only read during the delivery.
struct DamageReceiveEvent {
    // What the health took.
    float DamageValue = 0;
    // The received damage before the health's own reduction and cap.
    float UnclampedDamage = 0;
    Unit* Owner = nullptr;
    bool IsCritical = false;
    std::string_view SourceName;
    std::string_view UnitDamageTag;
    // The attacker, or null.
    Unit* DamageSource = nullptr;
    EquipType CausedByType = EquipType::None;
};

}  // namespace game
