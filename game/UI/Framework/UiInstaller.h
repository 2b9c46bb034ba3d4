#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the UI framework joins the game (FeatureRows.h, FeatureTypes.h): the reward presentation of
// each meta scene, and its component types.
class UiInstaller {
public:
    static void InstallUi(const FeatureRows& rows);
    static void RegisterUiTypes(FeatureTypes& types);
};

}  // namespace game
