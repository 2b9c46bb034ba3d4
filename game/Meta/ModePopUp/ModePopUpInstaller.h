#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// The mode announcements: the module with its record in the root, the window's component.
class ModePopUpInstaller {
public:
    static void InstallModePopUp(const FeatureRows& rows);
    static void RegisterModePopUpTypes(FeatureTypes& types);
};

}  // namespace game
