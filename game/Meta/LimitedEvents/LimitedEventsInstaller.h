#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/LimitedEvents joins the game (FeatureTypes.h): its message types.
class LimitedEventsInstaller {
public:
    static void RegisterLimitedEventsTypes(FeatureTypes& types);
};

}  // namespace game
