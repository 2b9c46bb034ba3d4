#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/IdleMetaChests joins the game (FeatureTypes.h): its message types.
class IdleMetaChestsInstaller {
public:
    static void RegisterIdleMetaChestsTypes(FeatureTypes& types);
};

}  // namespace game
