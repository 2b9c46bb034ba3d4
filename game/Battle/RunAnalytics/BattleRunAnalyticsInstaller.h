#pragma once

namespace game {

class FeatureRows;

// How game/BattleSession/Analytics joins the game (FeatureRows.h): the run analytics in the run's list.
class BattleRunAnalyticsInstaller {
public:
    static void InstallBattleRunAnalytics(const FeatureRows& rows);
};

}  // namespace game
