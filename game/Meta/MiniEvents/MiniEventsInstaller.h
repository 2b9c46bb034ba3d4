#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/MiniEvents joins the game (FeatureTypes.h): its message types.
class MiniEventsInstaller {
public:
    static void RegisterMiniEventsTypes(FeatureTypes& types);
};

}  // namespace game
