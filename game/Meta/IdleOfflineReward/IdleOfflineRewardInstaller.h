#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/IdleOfflineReward joins the game (FeatureTypes.h): its message types.
class IdleOfflineRewardInstaller {
public:
    static void RegisterIdleOfflineRewardTypes(FeatureTypes& types);
};

}  // namespace game
