#pragma once

namespace game {

class FeatureTypes;

// The golden upgrade window's components (FeatureTypes.h).
class GoldenUpgradeUiInstaller {
public:
    static void RegisterGoldenUpgradeUiTypes(FeatureTypes& types);
};

}  // namespace game
