/*
 * Adds the component classes behind the limited event's screens to the FeatureTypes table the
 * caller passes in, one call per class. The function is static and keeps nothing between calls, so
 * its whole effect lies in that table.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventsUiInstaller.h"

#include "game/Meta/LimitedEvents/UI/LimitedEventButton.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventButtonSpawner.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventInfoPopup.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginRewardView.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginWindow.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteView.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteWindow.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventTabButton.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventWindow.h"
#include "game/Meta/Roulette/UI/FixedRewardView.h"
#include "game/Meta/Roulette/UI/FixedRewardsProgressView.h"
#include "game/UI/Roulette/RouletteCell.h"
#include "game/UI/Roulette/RouletteCellsView.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// The class is given as a template argument, so the set is fixed at compile time and a new
// component joins it by a line of its own.
void LimitedEventsUiInstaller::RegisterLimitedEventsUiTypes(FeatureTypes& types) {
    types.Component<LimitedEventButtonSpawner>();
    types.Component<LimitedEventButton>();
    types.Component<LimitedEventInfoPopup>();
    types.Component<LimitedEventWindow>();
    types.Component<LimitedEventLoginWindow>();
    types.Component<LimitedEventLoginRewardView>();
    types.Component<LimitedEventTabButton>();
    types.Component<LimitedEventRouletteWindow>();
    types.Component<LimitedEventRouletteView>();
    // These last four classes come from the general roulette folders and not from the limited
    // events' own; they are registered here along with the event's roulette window.
    types.Component<FixedRewardsProgressView>();
    types.Component<FixedRewardView>();
    types.Component<RouletteCell>();
    types.Component<RouletteCellsView>();
}

}  // namespace game
