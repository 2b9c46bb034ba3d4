#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/DailyWeeklyQuests joins the game (FeatureTypes.h): its message types.
class DailyWeeklyQuestsInstaller {
public:
    static void RegisterDailyWeeklyQuestsTypes(FeatureTypes& types);
};

}  // namespace game
