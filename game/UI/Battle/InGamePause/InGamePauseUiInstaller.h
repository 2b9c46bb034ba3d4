#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/UI/InGamePause joins the game (FeatureRows.h, FeatureTypes.h): the leave's save, the pause
// windows and their message.
class InGamePauseUiInstaller {
public:
    static void InstallInGamePauseUi(const FeatureRows& rows);
    static void RegisterInGamePauseUiTypes(FeatureTypes& types);
};

}  // namespace game
