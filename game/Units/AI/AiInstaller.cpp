/*
 * Registers three summon events as message types, including the two that
 * PlayerSummonedAlliesController publishes.
 */
#include "game/Units/AI/AiInstaller.h"

#include "game/Units/AI/Pets/SummonedAllyEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AiInstaller::RegisterAiTypes(FeatureTypes& types) {
    types.Message<PlayerSummonDamageDealtEvent>();
    types.Message<TemporaryAllySpawnEvent>();
    types.Message<TemporaryPetDamageDealtEvent>();
}

}  // namespace game
