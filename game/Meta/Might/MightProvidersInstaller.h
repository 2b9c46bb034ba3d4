#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Might joins the game (FeatureTypes.h): its message types.
class MightProvidersInstaller {
public:
    static void RegisterMightProvidersTypes(FeatureTypes& types);
};

}  // namespace game
