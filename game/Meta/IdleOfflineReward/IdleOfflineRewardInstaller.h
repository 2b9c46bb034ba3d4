#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/IdleOfflineReward joins the game (FeatureRows.h, FeatureTypes.h): the offline reward among
// the meta modules; its message types.
class IdleOfflineRewardInstaller {
public:
    static void InstallIdleOfflineReward(const FeatureRows& rows);
    static void RegisterIdleOfflineRewardTypes(FeatureTypes& types);
};

}  // namespace game
