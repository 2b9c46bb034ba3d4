#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/EffectCards joins the game (FeatureTypes.h): its message types.
class EffectCardsInstaller {
public:
    static void RegisterEffectCardsTypes(FeatureTypes& types);
};

}  // namespace game
