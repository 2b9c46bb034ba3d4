#pragma once

#include <string_view>
#include <vector>

#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryPartUpgradeData.h"

namespace game {

// What a run's result reads of combat mastery: each part group's result and the journey buffs the run
// unlocked; and the developer console's hooks.
class ICombatMasteryExperienceController {
public:
    virtual ~ICombatMasteryExperienceController() = default;
    // True with the results when the run has any; false (and `results` untouched) otherwise.
    virtual bool TryGetAppliedExperienceInfo(std::vector<CombatMasteryPartUpgradeData>& results) {
        (void)results;
        return false;
    }
    // True with the list when the run unlocked any; false (and `effects` untouched) otherwise.
    virtual bool TryGetUnlockedGlobalEffects(std::vector<EffectToApply>& effects) = 0;
    // Developer console hooks, kept empty on purpose (mastery experience comes from play only): the meta
    // controller's, for one part group, and the battle controller's, for the run.
    virtual void CheatExperienceToPart(std::string_view partGroupId, float experience) {
        (void)partGroupId;
        (void)experience;
    }
    virtual void CheatExperience(float experience) { (void)experience; }
};

}  // namespace game
