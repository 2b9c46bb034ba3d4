#include "game/Battle/Enemies/KillAfter.h"

#include "engine/core/Time.h"
#include "game/Battle/Enemies/Enemy.h"

namespace game {

void KillAfter::OnEnable() {
    _remainingLifetime = _lifetime;
}

void KillAfter::Update() {
    _remainingLifetime -= static_cast<float>(engine::Time::DeltaTime());
    // An exploded enemy ignores the calls that follow.
    if (_remainingLifetime <= 0) {
        if (Enemy* enemy = _enemy.Get()) enemy->Explode(false);
    }
}

}  // namespace game
