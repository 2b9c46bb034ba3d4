#pragma once

#include <string_view>

#include "game/Utils/Event.h"

namespace game {

class BaseWeaponCharacteristics;
class ObjectPool;

// The hit and death animation a health drives (the unit's animator).
class IAnimatorForHealth {
public:
    virtual ~IAnimatorForHealth() = default;
    // Raised by the death clip's event.
    virtual Event<>::HandlerId AddDeathAnimationHandler(Event<>::Handler handler) = 0;
    virtual void RemoveDeathAnimationHandler(Event<>::HandlerId id) = 0;
    virtual void PlayHitAnimation() = 0;
    virtual void PlayDeathAnimation(std::string_view source) = 0;
};

// The hit and death sounds a health drives.
class ISoundPlayerForHealth {
public:
    virtual ~ISoundPlayerForHealth() = default;
    virtual void PlayHitSound() = 0;
    virtual void PlayAcidHitSound() = 0;
    virtual void PlayBrutalDeathSound() = 0;
    virtual void PlayDeathSound() = 0;
};

// The hit and death effects a health drives; `pool` is the unit's, `weapon` may be null.
class IEffectPlayerForHealth {
public:
    virtual ~IEffectPlayerForHealth() = default;
    virtual void PlayHitEffect(ObjectPool* pool, const BaseWeaponCharacteristics* weapon) = 0;
    virtual void PlayBrutalHitEffect(ObjectPool* pool) = 0;
    virtual void PlayAcidHitEffect(ObjectPool* pool) = 0;
    virtual void PlayDeathEffect(ObjectPool* pool, const BaseWeaponCharacteristics* weapon) = 0;
    virtual void PlayAfterDeathEffect(ObjectPool* pool) = 0;
};

}  // namespace game
