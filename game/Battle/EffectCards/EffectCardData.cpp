/*
 * Links the card's effect reference, passing the card's id and the field name along.
 */
#include "game/Battle/EffectCards/EffectCardData.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

void EffectCardData::LinkReferences(IDefinitionsProvider& definitions) {
    _effectToApply.Link(definitions, Id(), "_effectToApply");
}

}  // namespace game
