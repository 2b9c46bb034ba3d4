#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// The calendar windows, their start-up pop-up and the hub's calendar button.
class CalendarUiInstaller {
public:
    static void InstallCalendarUi(const FeatureRows& rows);
    static void RegisterCalendarUiTypes(FeatureTypes& types);
};

}  // namespace game
