#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/LevelPassStatistic joins the game (FeatureRows.h, FeatureTypes.h): the level statistics
// with their record and the chapter service in the meta list; its message types.
class LevelPassStatisticInstaller {
public:
    static void InstallLevelPassStatistic(const FeatureRows& rows);
    static void RegisterLevelPassStatisticTypes(FeatureTypes& types);
};

}  // namespace game
