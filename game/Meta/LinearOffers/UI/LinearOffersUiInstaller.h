#pragma once

namespace game {

class FeatureTypes;

// The linear offers' screens as scene component types (FeatureTypes.h).
class LinearOffersUiInstaller {
public:
    static void RegisterLinearOffersUiTypes(FeatureTypes& types);
};

}  // namespace game
