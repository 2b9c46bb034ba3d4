/*
 * Links the references the base class holds first, then each applied booster, handing over the
 * definition's id and the list's name with every entry.
 */
#include "game/Data/Booster/Abstractions/ApplicatorBoosterData.h"

namespace game {

void ApplicatorBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    for (EffectToApply& entry : AppliedBoosters) entry.Link(definitions, Id(), "AppliedBoosters");
}

}  // namespace game
