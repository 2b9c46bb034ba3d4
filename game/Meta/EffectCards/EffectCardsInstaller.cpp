#include "game/Meta/EffectCards/EffectCardsInstaller.h"

#include "game/Meta/EffectCards/EffectCardEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EffectCardsInstaller::RegisterEffectCardsTypes(FeatureTypes& types) {
    types.Message<EffectCardChallengeChoiceEvent>();
}

}  // namespace game
