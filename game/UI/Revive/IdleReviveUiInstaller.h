#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the revive window joins the game (FeatureRows.h, FeatureTypes.h): the offer a battle scene shows
// through it, its window and message types.
class IdleReviveUiInstaller {
public:
    static void InstallIdleReviveUi(const FeatureRows& rows);
    static void RegisterIdleReviveUiTypes(FeatureTypes& types);
};

}  // namespace game
