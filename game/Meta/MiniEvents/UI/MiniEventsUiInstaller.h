#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// The mini events' hub icon, windows and rows, and the end window among the hub's start-up pop-ups.
class MiniEventsUiInstaller {
public:
    static void InstallMiniEventsUi(const FeatureRows& rows);
    static void RegisterMiniEventsUiTypes(FeatureTypes& types);
};

}  // namespace game
