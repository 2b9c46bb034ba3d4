#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Parts joins the game (FeatureTypes.h): its message types.
class PartsInstaller {
public:
    static void RegisterPartsTypes(FeatureTypes& types);
};

}  // namespace game
