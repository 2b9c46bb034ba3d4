#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Utils/BallisticsSettings.h"

namespace game {

// The configured values of a unit kind, from which its parameters start; kept by the unit's component.
struct UnitCharacteristics {
    virtual ~UnitCharacteristics() = default;

    std::int32_t maxHealth = 100;
    // Health regenerated per second.
    float healthPerSecond = 0;
    // Divisor of the damage the health takes.
    std::int32_t damageReduceDelimiter = 1;
    float moveSpeed = 1;
    float rotationSpeed = 360;
    // A killing hit of at least this much received damage makes the unit explode; negative: never.
    float damageForExplosion = -1;
    std::int32_t armor = 0;
    float pickUpRadius = 0;
    BallisticsSettings ballisticsSettings;
    // Suppresses the explosion after death.
    bool dontExplodeAfterDeath = false;

    template <class V>
    void Visit(V& v) {
        v("maxHealth", maxHealth);
        v("healthPerSecond", healthPerSecond);
        v("damageReduceDelimiter", damageReduceDelimiter);
        v("moveSpeed", moveSpeed);
        v("rotationSpeed", rotationSpeed);
        v("damageForExplosion", damageForExplosion);
        v("armor", armor);
        v("pickUpRadius", pickUpRadius);
        v("ballisticsSettings", ballisticsSettings);
        v("dontExplodeAfterDeath", dontExplodeAfterDeath);
    }
};

// An enemy's values: also its move speed in a burst and while speeding up on attack.
struct EnemyCharacteristics final : UnitCharacteristics {
    float moveSpeedInBurst = 0;
    float attackSpeedUpSpeed = 0;
    // The unit's weight in a wave's spawn budget and in the registry's total strength.
    std::int32_t strength = 0;
    // Extra labels a wave may ask for when it picks its templates.
    std::vector<std::string> additionalTags;

    const std::vector<std::string>& AdditionalTags() const { return additionalTags; }

    template <class V>
    void Visit(V& v) {
        UnitCharacteristics::Visit(v);
        v("moveSpeedInBurst", moveSpeedInBurst);
        v("attackSpeedUpSpeed", attackSpeedUpSpeed);
        v("strength", strength);
        v("additionalTags", additionalTags);
    }
};

}  // namespace game
