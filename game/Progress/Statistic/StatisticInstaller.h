#pragma once

namespace game {

class FeatureRows;

// How game/Meta/Statistic joins the game (FeatureRows.h): the run counts as a meta module.
class StatisticInstaller {
public:
    static void InstallStatistic(const FeatureRows& rows);
};

}  // namespace game
