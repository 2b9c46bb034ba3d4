#include "game/Battle/Player/ShieldedHealth.h"

#include <algorithm>
#include <cmath>

#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"

namespace game {

float ShieldedHealth::ReduceDamage(float damage) {
    // A whole-number conversion turns an infinite or undefined hit into the lowest integer, which the
    // clamp makes free.
    if (!std::isfinite(damage)) return 0;
    return std::clamp(std::trunc(damage), 0.0f, 1.0f);
}

bool ShieldedHealth::IsAppliedToHealth(const BoosterEffect& effect) const {
    return PlayerHealth::IsAppliedToHealth(effect) && _skill.AcceptsEffect(effect);
}

}  // namespace game
