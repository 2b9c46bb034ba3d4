#include "game/Units/Players/ShieldedHealth.h"

#include "game/Skills/ShieldedHealthPassiveSkill.h"

namespace game {

// The base rule is asked first, so the skill sees only effects that rule accepts.
bool ShieldedHealth::IsAppliedToHealth(const BoosterEffect& effect) const {
    return PlayerHealth::IsAppliedToHealth(effect) && _skill.AcceptsEffect(effect);
}

}  // namespace game
