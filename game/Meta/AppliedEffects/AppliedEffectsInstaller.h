#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/AppliedEffects joins the game (FeatureTypes.h): the window and its rows.
class AppliedEffectsInstaller {
public:
    static void RegisterAppliedEffectsTypes(FeatureTypes& types);
};

}  // namespace game
