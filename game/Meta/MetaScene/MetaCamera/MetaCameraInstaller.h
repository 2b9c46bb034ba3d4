#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/MetaCamera joins the game (FeatureRows.h): the camera framings in the meta scene.
class MetaCameraInstaller {
public:
    static void InstallMetaCamera(const FeatureRows& rows);
    static void RegisterMetaCameraTypes(FeatureTypes& types);
};

}  // namespace game
