/*
 * Links each tier's part, then rebuilds the tier and preset lists from the loaded fields.
 */
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"

namespace game {

void BodyPartTiersGroup::LinkReferences(IDefinitionsProvider& definitions) {
    // Cleared first, so linking again doesn't duplicate entries.
    _tierEntries.clear();
    for (BodyPartTierResource& tier : _tiers) {
        tier._partRef.Link(definitions, Id(), "_tiers");
        _tierEntries.push_back({tier.Tier, tier._partRef.Id()});
    }
    _presets.clear();
    for (const BodyPartCharacteristics& preset : _characteristics._presets)
        _presets.push_back(std::make_shared<BodyPartCharacteristics>(preset));
}

}  // namespace game
