#pragma once

namespace game {

class FeatureTypes;

// The promo-code window's component type.
class PromocodesUiInstaller {
public:
    static void RegisterPromocodesUiTypes(FeatureTypes& types);
};

}  // namespace game
