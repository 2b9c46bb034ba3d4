/*
 * Links the skill's booster reference through the provider, passing the skill's id and field name.
 */
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

void AttachBoosterActiveSkillData::LinkReferences(IDefinitionsProvider& definitions) {
    Booster.Link(definitions, Id(), "Booster");
}

}  // namespace game
