#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Parts joins the game (FeatureRows.h, FeatureTypes.h): the parts catalog and their levels
// among the meta modules; its message types.
class PartsInstaller {
public:
    static void InstallParts(const FeatureRows& rows);
    static void RegisterPartsTypes(FeatureTypes& types);
};

}  // namespace game
