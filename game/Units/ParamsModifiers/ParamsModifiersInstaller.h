#pragma once

namespace game {

class FeatureTypes;

// How game/Units/ParamsModifiers joins the game (FeatureTypes.h): its message types.
class ParamsModifiersInstaller {
public:
    static void RegisterParamsModifiersTypes(FeatureTypes& types);
};

}  // namespace game
