#include "game/Meta/MiniEvents/MiniEventsInstaller.h"

#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MiniEventsInstaller::RegisterMiniEventsTypes(FeatureTypes& types) {
    types.Message<MiniEventChangedEvent>();
}

}  // namespace game
