#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// What makes a booster-applying booster act.
enum class BoosterApplicationTrigger : std::int32_t { Attack = 0, GetHit = 1, CritAttack = 2 };
ENGINE_ENUM_NAMES(BoosterApplicationTrigger, Attack, GetHit, CritAttack)

// Which unit of a hit receives what a booster-applying booster applies.
enum class BoosterApplicationTarget : std::int32_t { AttackSource = 0, AttackTarget = 1 };
ENGINE_ENUM_NAMES(BoosterApplicationTarget, AttackSource, AttackTarget)

// The description pattern of a booster-applying booster ("ApplyingBoosterFormat_<member>").
enum class ApplyingBoosterFormat : std::int32_t {
    Apply = 0,
    Receive = 1,
    Apply_If = 2,
    Receive_If = 3,
    Apply_With = 4,
    Receive_With = 5,
    Apply_With_If = 6,
    Receive_With_If = 7,
    Apply_WithThisItem = 8,
    Receive_WithThisItem = 9,
    Apply_WithThisItem_If = 10,
    Receive_WithThisItem_If = 11,
};
ENGINE_ENUM_NAMES(ApplyingBoosterFormat, Apply, Receive, Apply_If, Receive_If, Apply_With, Receive_With,
                  Apply_With_If, Receive_With_If, Apply_WithThisItem, Receive_WithThisItem,
                  Apply_WithThisItem_If, Receive_WithThisItem_If)

class ApplyingBoosterExtensions {
public:
    // Receive when the boosters land on the booster's own unit (an attack or critical attack applying
    // to the attack's source, or a hit applying to its target), Apply otherwise; then the this-item, the
    // items and the conditions variants.
    static ApplyingBoosterFormat GetFormatType(BoosterApplicationTarget target,
                                               BoosterApplicationTrigger trigger, bool hasItems,
                                               bool thisItem, bool hasConditions);
};

}  // namespace game
