#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Rewards joins the game (FeatureRows.h, FeatureTypes.h): the rewards applier with its
// generator, and its message types.
class RewardsInstaller {
public:
    static void InstallRewards(const FeatureRows& rows);
    static void RegisterRewardsTypes(FeatureTypes& types);
};

}  // namespace game
