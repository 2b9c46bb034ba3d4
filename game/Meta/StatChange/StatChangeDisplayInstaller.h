#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/StatChange/Display joins the game (FeatureRows.h, FeatureTypes.h): the two measuring
// controllers in the meta scene and in each battle scene, the overlay's components.
class StatChangeDisplayInstaller {
public:
    static void InstallStatChangeDisplay(const FeatureRows& rows);
    static void RegisterStatChangeDisplayTypes(FeatureTypes& types);
};

}  // namespace game
