#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"

#include "game/Meta/LimitedEvents/LimitedEventEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LimitedEventsInstaller::RegisterLimitedEventsTypes(FeatureTypes& types) {
    types.Message<RaffleOpenEvent>();
    types.Message<LimitedEventStatusChanged>();
}

}  // namespace game
