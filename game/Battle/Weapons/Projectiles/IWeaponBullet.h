#pragma once

#include <cstdint>

namespace game {

// A shot in flight (a projectile or a ballistic shell). Boosters that launch shots from a hit give the
// new ones their parent's generation + 1, and read it to limit chains.
class IWeaponBullet {
public:
    virtual ~IWeaponBullet() = default;
    virtual std::uint32_t Generation() const = 0;
};

}  // namespace game
