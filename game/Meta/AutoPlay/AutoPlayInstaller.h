#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/AutoPlay joins the game (FeatureRows.h): the saved toggles in the meta modules, the service
// in the battle scene, the configuration record and the button, window and HUD pop-up components.
class AutoPlayInstaller {
public:
    static void InstallAutoPlay(const FeatureRows& rows);
    static void RegisterAutoPlayTypes(FeatureTypes& types);
};

}  // namespace game
