/*
 * Registers the skill-used event as a message type and the impulse and heal upgrade configs as
 * record types with the given FeatureTypes.
 */
#include "game/Skills/SkillsInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Skills/Events/SkillEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SkillsInstaller::RegisterSkillsTypes(FeatureTypes& types) {
    types.Message<SkillUsedEvent>();
    types.Record<ImpulseSkillUpgradesConfig>();
    types.Record<HealSkillUpgradesConfig>();
}

}  // namespace game
