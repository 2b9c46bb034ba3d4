#pragma once

namespace game {

class FeatureTypes;

// How game/UI/Idle/Revive joins the game (FeatureTypes.h): its window and message types.
class IdleReviveUiInstaller {
public:
    static void RegisterIdleReviveUiTypes(FeatureTypes& types);
};

}  // namespace game
