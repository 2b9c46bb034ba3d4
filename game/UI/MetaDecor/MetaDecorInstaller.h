#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/UI/MetaDecor joins the game (FeatureRows.h): the meta scene's 3D decor, built when the meta
// scene's scope is.
class MetaDecorInstaller {
public:
    static void InstallMetaDecor(const FeatureRows& rows);
    static void RegisterMetaDecorTypes(FeatureTypes& types);
};

}  // namespace game
