#pragma once

#include <string_view>

#include "game/Battle/Weapons/WeaponWithDamageArea.h"

namespace game {

// A weapon that sweeps between local yaw -angle/2 and +angle/2, one sweep per rotation time, turning
// back in the frame after it reaches a side; it keeps the ordinary attack cycle of its kind.
class RotatingWeapon final : public WeaponWithDamageArea {
public:
    static constexpr std::string_view TypeName = "RotatingWeapon";

    // Degrees.
    float _angle = 90;
    // Seconds per sweep.
    float _rotationTime = 1;

    // One sweep step.
    void Rotate();
    int Direction() const { return _direction; }

    void Update() override;

    template <class V>
    void Visit(V& v) {
        WeaponWithDamageArea::Visit(v);
        v("_angle", _angle);
        v("_rotationTime", _rotationTime);
    }

private:
    int _direction = 1;
};

}  // namespace game
