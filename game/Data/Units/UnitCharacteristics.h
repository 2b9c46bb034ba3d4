#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Drop/DropData.h"
#include "game/Data/Locks/Lock.h"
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
    // Kept for content; nothing reads it.
    float addDamageForDistance = 0;
    std::int32_t armor = 0;
    float pickUpRadius = 3;
    game::BallisticsSettings ballisticsSettings;
    // Suppresses the explosion after death.
    bool dontExplodeAfterDeath = false;

    std::int32_t MaxHealth() const { return maxHealth; }
    float DamageReduceDelimiter() const { return static_cast<float>(damageReduceDelimiter); }
    const game::BallisticsSettings& BallisticsSettings() const { return ballisticsSettings; }

    template <class V>
    void Visit(V& v) {
        v("_maxHealth", maxHealth);
        v("_regenHpPerSecond", healthPerSecond);
        v("damageReduceDelimiter", damageReduceDelimiter);
        v("_moveSpeed", moveSpeed);
        v("_rotationSpeed", rotationSpeed);
        v("_damageForExplosion", damageForExplosion);
        v("_addDamageForDistance", addDamageForDistance);
        v("armor", armor);
        v("pickupRadius", pickUpRadius);
        v("ballisticSettings", ballisticsSettings);
        v("_dontExplodeAfterDeath", dontExplodeAfterDeath);
    }
};

// The player character's values; nothing of its own.
struct CharacterCharacteristics final : UnitCharacteristics {
    template <class V>
    void Visit(V& v) {
        UnitCharacteristics::Visit(v);
    }
};

// How a unit flies when an explosion throws it; an impulseModifier of 0 or less makes it immune.
struct UnitBallisticJumpSettings {
    float impulseModifier = 0;
    // The flight's clock runs at frame time x dropSpeed.
    float dropSpeed = 1;
    float dropGravity = 9.81f;

    template <class V>
    void Visit(V& v) {
        v("impulseModifier", impulseModifier);
        v("dropSpeed", dropSpeed);
        v("dropGravity", dropGravity);
    }
};

// How a hurt enemy dodges: it vanishes and shows again beside the player.
struct DodgeData {
    enum class DodgeMode : std::int32_t { Teleport = 0, Strafe = 1, Jump = 2 };

    // The fraction of maximum health between dodge steps.
    float dodgeCap = 0;
    float delayBeforeVFX = 0;
    // How long the unit stays away.
    float delayBeforeSpawn = 0;
    // Degrees by which the target is turned about the player, to one side or the other.
    float dodgeVar = 0;
    // How much farther from the player the target lies.
    float distanceModifier = 0;
    // Below this distance from the player the target is not moved farther.
    float minDistanceToModifyDistance = 2;
    DodgeMode dodgeMode = DodgeMode::Teleport;
    // Departure and arrival effects (object templates); empty for none.
    std::string fromVfx;
    std::string toVfx;

    float DodgeCap() const { return dodgeCap; }
    float DelayBeforeVFX() const { return delayBeforeVFX; }
    float DelayBeforeSpawn() const { return delayBeforeSpawn; }
    float DodgeVar() const { return dodgeVar; }
    float DistanceModifier() const { return distanceModifier; }
    float MinDistanceToModifyDistance() const { return minDistanceToModifyDistance; }
    const std::string& FromVfx() const { return fromVfx; }
    const std::string& ToVfx() const { return toVfx; }

    template <class V>
    void Visit(V& v) {
        v("dodgeCap", dodgeCap);
        v("delayBeforeVFX", delayBeforeVFX);
        v("delayBeforeSpawn", delayBeforeSpawn);
        v("dodgeVar", dodgeVar);
        v("distanceModifier", distanceModifier);
        v("minDistanceToModifyDistance", minDistanceToModifyDistance);
        v("dodgeMode", dodgeMode);
        v("fromVfx", fromVfx);
        v("toVfx", toVfx);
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
    // The periodic speed burst of walking to the player; the effect template shows
    // beforeBurstVfxTime seconds before each burst.
    bool canBurst = false;
    float beforeBurstVfxTime = 0;
    std::string burstVfx;
    float moveSpeedBurstCooldown = 0;
    float moveSpeedBurstDuration = 0;
    // The attack state's temporary speed-up.
    bool canSpeedUpOnAttack = false;
    float attackSpeedUpDuration = 0;
    bool dodgeEnabled = false;
    DodgeData dodgeSettings;
    // How explosions throw it.
    UnitBallisticJumpSettings jumpSettings;
    // False keeps the unit out of target searches.
    bool canBeTarget = true;
    // What a kill drops (a DropData id), only while enableDrop is set.
    bool enableDrop = false;
    DefinitionReference<DropData> dropSettings;
    // With a value, the unit's death asks for the lying resources to be collected after that many seconds.
    std::optional<float> ForceCollectResourcesEventDelay;

    // Each hit the unit's weapon lands costs the unit this much of its own health.
    bool enableReverseDamage = false;
    std::int32_t reverseDamage = 0;
    // An effect every spawned unit of the kind starts with while its lock is open (none: always).
    struct StartBooster {
        std::shared_ptr<Lock> lock;
        DefinitionReference<BoosterEffectData> booster;

        template <class V>
        void Visit(V& v) {
            v("lock", lock);
            v("booster", booster);
        }
    };
    std::vector<StartBooster> fromStartBoosters;
    bool ReverseDamageEnabled() const { return enableReverseDamage; }
    std::int32_t ReverseDamage() const { return reverseDamage; }
    const std::vector<StartBooster>& FromStartBoosters() const { return fromStartBoosters; }
    float MoveSpeedInBurst() const { return moveSpeedInBurst; }
    std::int32_t Strength() const { return strength; }
    bool CanBeTarget() const { return canBeTarget; }
    bool DodgeEnabled() const { return dodgeEnabled; }
    const DodgeData& DodgeSettings() const { return dodgeSettings; }
    // Drops enabled, the drop data linked and holding drop sets.
    bool HasDrop() const { return enableDrop && dropSettings && !dropSettings->DropSettings().empty(); }

    template <class V>
    void Visit(V& v) {
        UnitCharacteristics::Visit(v);
        v("_moveSpeedInBurst", moveSpeedInBurst);
        v("_attackSpeedUp", attackSpeedUpSpeed);
        v("_strength", strength);
        v("additionalTags", additionalTags);
        v("_canBurst", canBurst);
        v("beforeBurstVfxTime", beforeBurstVfxTime);
        v("burstVfx", burstVfx);
        v("_moveSpeedBurstCooldown", moveSpeedBurstCooldown);
        v("_moveSpeedBurstDuration", moveSpeedBurstDuration);
        v("_canSpeedUpOnAttack", canSpeedUpOnAttack);
        v("_attackSpeedUpDuration", attackSpeedUpDuration);
        v("dodgeEnabled", dodgeEnabled);
        v("dodgeSettings", dodgeSettings);
        v("jumpSettings", jumpSettings);
        v("_canBeTarget", canBeTarget);
        v("enableDrop", enableDrop);
        v("dropSettings", dropSettings);
        v("ForceCollectResourcesEventDelay", ForceCollectResourcesEventDelay);
        v("enableReverseDamage", enableReverseDamage);
        v("reverseDamage", reverseDamage);
        v("fromStartBoosters", fromStartBoosters);
    }
};

}  // namespace game
