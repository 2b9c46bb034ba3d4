#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Calendar joins the game (FeatureRows.h, FeatureTypes.h): the login calendars among the
// meta modules; their record and message types.
class CalendarInstaller {
public:
    static void InstallCalendar(const FeatureRows& rows);
    static void RegisterCalendarTypes(FeatureTypes& types);
};

}  // namespace game
