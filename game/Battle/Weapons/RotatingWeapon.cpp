#include "game/Battle/Weapons/RotatingWeapon.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void RotatingWeapon::Rotate() {
    const float degrees = static_cast<float>(engine::Time::DeltaTime()) / _rotationTime * _angle *
                          static_cast<float>(_direction);
    GetTransform().RotateAround(GetTransform().Position(), engine::Axis::Up, degrees);
    const float y = GetTransform().LocalEulerAngles().y;
    if (y < 180 && _direction == 1 && y >= _angle / 2) {
        _direction = -1;
    } else if (y > 180 && _direction == -1 && y <= 360 - _angle / 2) {
        _direction = 1;
    }
}

void RotatingWeapon::Update() {
    // The sweep runs once the weapon is set up, beside its attack cycle.
    if (Characteristics()) Rotate();
    Weapon::Update();
}

}  // namespace game
