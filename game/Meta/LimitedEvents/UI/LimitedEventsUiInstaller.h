#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/LimitedEvents/UI joins the game (FeatureTypes.h): the hub's event button with its
// spawner and the event's info pop-up among the components.
class LimitedEventsUiInstaller {
public:
    static void RegisterLimitedEventsUiTypes(FeatureTypes& types);
};

}  // namespace game
