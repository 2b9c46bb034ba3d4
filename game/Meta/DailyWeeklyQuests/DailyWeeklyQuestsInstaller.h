#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/DailyWeeklyQuests joins the game (FeatureRows.h, FeatureTypes.h): the daily and weekly
// quest lists among the meta modules, and the quest lists' configuration records.
class DailyWeeklyQuestsInstaller {
public:
    static void InstallDailyWeeklyQuests(const FeatureRows& rows);
    static void RegisterDailyWeeklyQuestsTypes(FeatureTypes& types);
};

}  // namespace game
