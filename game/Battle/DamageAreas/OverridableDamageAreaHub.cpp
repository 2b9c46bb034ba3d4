/*
 * A damage hub whose damage, size and rate are set at run time, either for a limited lifetime or
 * with its own attack interval. Update counts the lifetime down before the base class attacks,
 * then returns the object to the pool or destroys it.
 */
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void OverridableDamageAreaHub::Inject(LazyPlayer* player, EnemiesContainer* enemiesContainer,
                                      ObjectPool* pool) {
    DamageAreaHub::Inject(player, enemiesContainer);
    _pool = pool;
}

void OverridableDamageAreaHub::ApplySize(float size) {
    _size = size;
    GetTransform().SetLocalScale(engine::Vector3(size));
}

void OverridableDamageAreaHub::OverrideValuesWithLifetime(float dps, float size, float lifetime) {
    _attacksPerSecond = 1;
    // The fraction is cut off, so 7.9 becomes 7.
    _damage = static_cast<int>(dps);
    ApplySize(size);
    _lifetimeLeft = lifetime;
}

void OverridableDamageAreaHub::OverrideValuesWithAttackInterval(float dps, float size, float attackInterval) {
    GetObject().SetActive(true);
    _attacksPerSecond = 1 / attackInterval;
    _damage = static_cast<int>(dps);
    ApplySize(size);
    // A negative lifetime means no limit, which also clears a countdown left from earlier use.
    _lifetimeLeft = -1;
}

void OverridableDamageAreaHub::Update() {
    // The lifetime counts in the frame step, so a destroyed hub simply stops counting.
    if (_lifetimeLeft >= 0) {
        _lifetimeLeft -= static_cast<float>(engine::Time::DeltaTime());
        if (_lifetimeLeft <= 0) {
            // Cleared before release, so a pooled object does not expire again when it is reused.
            _lifetimeLeft = -1;
            if (usePool && _pool)
                _pool->Release(&GetObject());
            else
                engine::Destroy(GetObject());
            return;
        }
    }
    DamageAreaHub::Update();
}

bool OverridableDamageAreaHub::IsInArea(DamageArea& area, const engine::Vector3& pos) {
    // Ring radii are plain numbers that the transform's scale does not touch, so the size is
    // passed in here.
    return area.GetObject().ActiveInHierarchy() && area.IsInArea(pos, _size);
}

}  // namespace game
