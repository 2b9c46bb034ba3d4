/*
 * Matches arriving effects against a trigger list and describes the boosters applied in answer;
 * the trigger references are linked after those of the base class.
 */
#include "game/Battle/Boosters/Data/ApplyingBoosters/OnEffectAppliedBoosterData.h"

#include <algorithm>

namespace game {

bool OnEffectAppliedBoosterData::IsTrigger(const BoosterEffectData& definition) const {
    return std::any_of(TriggerBoosters.begin(), TriggerBoosters.end(),
                       [&definition](const DefinitionReference<BoosterEffectData>& trigger) {
                           // Compares addresses, not ids: an equal copy of a definition does not
                           // match. An empty trigger list matches nothing.
                           return trigger.Get() == &definition;
                       });
}

std::string OnEffectAppliedBoosterData::GetFormattedInfoForLevel(float level,
                                                                 ILocalizationManager& localization) const {
    return DescribeEffects(AppliedBoosters, level, localization);
}

void OnEffectAppliedBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    ApplicatorBoosterData::LinkReferences(definitions);
    for (DefinitionReference<BoosterEffectData>& trigger : TriggerBoosters)
        trigger.Link(definitions, Id(), "TriggerBoosters");
}

}  // namespace game
