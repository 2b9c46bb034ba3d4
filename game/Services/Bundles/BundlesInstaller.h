#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the content bundles join the game (FeatureRows.h, FeatureTypes.h): the downloadable content's
// question before a level in the meta scene; the bundle configuration and the scenes per tier records.
class BundlesInstaller {
public:
    static void InstallBundles(const FeatureRows& rows);
    static void RegisterBundlesTypes(FeatureTypes& types);
};

}  // namespace game
