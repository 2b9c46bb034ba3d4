#pragma once

namespace game {

class FeatureTypes;

// The talent trees' screen components.
class TreeProgressionUiInstaller {
public:
    static void RegisterTreeProgressionUiTypes(FeatureTypes& types);
};

}  // namespace game
