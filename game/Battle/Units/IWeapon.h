#pragma once

#include "engine/async/Task.h"
#include "engine/math/Math.h"

namespace game {

class Unit;
class Weapon;

// A unit that fires: a single weapon, or a fire group of weapons. Main thread only.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    // Starts one attack; callers start the task and do not await it.
    virtual engine::Task<void> Attack() = 0;
    virtual Unit* Target() const = 0;
    virtual float AttackDistance() = 0;
    // Attacks per second.
    virtual float AttackSpeed() = 0;
    // Whether the weapon joined this fire unit; a single weapon takes none.
    virtual bool TryAdd(Weapon& weapon) {
        (void)weapon;
        return false;
    }
    virtual bool CanAttack() const = 0;
    virtual void SetTarget(Unit* target) = 0;
    virtual bool IsTargetTheSame(const Unit* target) const { return Target() == target; }
    // True for no target; else whether the target's transform lies within AttackDistance of
    // `fromPosition` on the ground plane.
    virtual bool IsTargetInRange(const Unit* target, const engine::Vector3& fromPosition);
};

}  // namespace game
