#pragma once

#include "engine/async/Task.h"

namespace game {

class BaseWeaponCharacteristics;

// The attack animation weapons and AI states wait on.
class IAnimatorForAttack {
public:
    virtual ~IAnimatorForAttack() = default;
    // Ends true once the attack clip's event fired (or after the fallback time), false when cancelled.
    virtual engine::Task<bool> PlayAttackAnimation() = 0;
    // Ends once the current attack clip has played to its end.
    virtual engine::Task<void> AttackFinished() = 0;
};

// The movement animation.
class IAnimatorWithMove {
public:
    virtual ~IAnimatorWithMove() = default;
    virtual void PlayMoveAnimation(bool isMoved, bool isBack) = 0;
};

// The attack sounds a weapon plays through its unit.
class ISoundPlayerForAttack {
public:
    virtual ~ISoundPlayerForAttack() = default;
    virtual void PlayStartAttackSound() = 0;
    virtual void PlayAttackSound(const BaseWeaponCharacteristics* weapon) = 0;
};

}  // namespace game
