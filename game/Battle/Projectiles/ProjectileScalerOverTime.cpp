/*
 * Grows an object and its hit radius together in fixed steps, using the scale and radius that
 * Awake records and OnEnable puts back.
 */
#include "game/Battle/Projectiles/ProjectileScalerOverTime.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Projectiles/AreaProjectile.h"

namespace game {

void ProjectileScalerOverTime::Awake() {
    _projectile = GetComponent<AreaProjectile>();
    _defaultScale = GetTransform().LocalScale();
    _defaultRadius = _projectile ? _projectile->HitAreaRadius() : 0.0f;
    // Radius per unit of x scale: radius 2 at scale 0.5 gives 4, so at scale 0.8 the radius
    // becomes 3.2. A zero x scale gives ratio 0 and so radius 0.
    _scaleRatio = _defaultScale.x != 0 ? _defaultRadius / _defaultScale.x : 0.0f;
}

void ProjectileScalerOverTime::OnEnable() {
    if (_projectile) _projectile->SetHitAreaRadius(_defaultRadius);
    GetTransform().SetLocalScale(_defaultScale);
}

void ProjectileScalerOverTime::FixedUpdate() {
    const float growth = _scaleRate * static_cast<float>(engine::Time::FixedDeltaTime());
    const engine::Vector3 scale = GetTransform().LocalScale() + engine::Vector3(growth);
    GetTransform().SetLocalScale(scale);
    // A negative rate can take the scale below zero; the radius stops at 0.
    if (_projectile) _projectile->SetHitAreaRadius(std::max(0.0f, scale.x * _scaleRatio));
}

}  // namespace game
