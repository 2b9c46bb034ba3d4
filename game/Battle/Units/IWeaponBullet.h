#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace game {

class BaseWeaponCharacteristics;
class Unit;

// A shot's damage callback from its owner: (hit transform, damage, knock-back, critical, out the damaged
// unit, impact point, weapon); true when the transform belongs to a unit that took the hit.
using BulletDamageCheck = std::function<bool(engine::Transform& tr, float damage, std::int32_t knockBackForce,
                                             bool isCritical, Unit*& unit, const engine::Vector3& impactPoint,
                                             const BaseWeaponCharacteristics* weapon)>;

// A shot in flight (a projectile or a ballistic shell). Boosters that launch shots from a hit give the
// new ones their parent's generation + 1, and read it to limit chains.
class IWeaponBullet {
public:
    virtual ~IWeaponBullet() = default;
    virtual std::uint32_t Generation() const = 0;
};

}  // namespace game
