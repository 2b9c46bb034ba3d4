#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/UI/HUD joins the game (FeatureRows.h, FeatureTypes.h): the battle's HUD, its message and
// component types.
class HudUiInstaller {
public:
    static void InstallHudUi(const FeatureRows& rows);
    static void RegisterHudUiTypes(FeatureTypes& types);
};

}  // namespace game
