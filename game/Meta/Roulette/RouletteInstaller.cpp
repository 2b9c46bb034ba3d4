/*
 * Declares the roulette's two broker messages, the paid roll and the collected fixed reward, on
 * the given FeatureTypes.
 */
#include "game/Meta/Roulette/RouletteInstaller.h"

#include "game/Meta/Roulette/RouletteEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RouletteInstaller::RegisterRouletteTypes(FeatureTypes& types) {
    types.Message<RouletteRollEvent>();
    types.Message<FixedRewardCollectedEvent>();
}

}  // namespace game
