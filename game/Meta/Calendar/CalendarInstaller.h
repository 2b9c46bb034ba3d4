#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Calendar joins the game (FeatureTypes.h): its message types.
class CalendarInstaller {
public:
    static void RegisterCalendarTypes(FeatureTypes& types);
};

}  // namespace game
