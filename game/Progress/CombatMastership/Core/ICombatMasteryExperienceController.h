#pragma once

#include <vector>

#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

// What a run's result reads of combat mastery: the global effects the run unlocked.
class ICombatMasteryExperienceController {
public:
    virtual ~ICombatMasteryExperienceController() = default;
    // True with the list when the run unlocked any; false (and `effects` untouched) otherwise.
    virtual bool TryGetUnlockedGlobalEffects(std::vector<EffectToApply>& effects) = 0;
};

}  // namespace game
