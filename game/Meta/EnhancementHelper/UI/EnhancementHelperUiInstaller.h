#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/EnhancementHelper/UI joins the game (FeatureTypes.h): the advisor's button, window and
// rows.
class EnhancementHelperUiInstaller {
public:
    static void RegisterEnhancementHelperUiTypes(FeatureTypes& types);
};

}  // namespace game
