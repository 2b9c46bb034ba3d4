#pragma once

namespace game {

class FeatureTypes;

// How game/UI/Idle/Meta joins the game (FeatureTypes.h): its message types.
class IdleMetaUiInstaller {
public:
    static void RegisterIdleMetaUiTypes(FeatureTypes& types);
};

}  // namespace game
