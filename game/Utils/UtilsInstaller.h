#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the shared utilities join the game (FeatureRows.h, FeatureTypes.h): the shaders' clock in the
// root, and the generic scene components by their type names.
class UtilsInstaller {
public:
    static void InstallUtils(const FeatureRows& rows);
    static void RegisterUtilsTypes(FeatureTypes& types);
};

}  // namespace game
