#include "game/Meta/LimitedEvents/UI/LimitedEventsUiInstaller.h"

#include "game/Meta/LimitedEvents/UI/LimitedEventButton.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventButtonSpawner.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventInfoPopup.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LimitedEventsUiInstaller::RegisterLimitedEventsUiTypes(FeatureTypes& types) {
    types.Component<LimitedEventButtonSpawner>();
    types.Component<LimitedEventButton>();
    types.Component<LimitedEventInfoPopup>();
}

}  // namespace game
