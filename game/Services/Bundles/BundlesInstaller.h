#pragma once

namespace game {

class FeatureTypes;

// How the content bundles join the game (FeatureTypes.h): the bundle configuration and the scenes per
// tier records.
class BundlesInstaller {
public:
    static void RegisterBundlesTypes(FeatureTypes& types);
};

}  // namespace game
