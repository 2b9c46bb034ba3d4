/*
 * Registers the two effect events, added and removed, as message types with the registry the
 * caller passes in.
 */
#include "game/Units/ParamsModifiers/ParamsModifiersInstaller.h"

#include "game/Units/ParamsModifiers/BoosterEffectEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ParamsModifiersInstaller::RegisterParamsModifiersTypes(FeatureTypes& types) {
    types.Message<EffectAddedEvent>();
    types.Message<EffectRemovedEvent>();
}

}  // namespace game
