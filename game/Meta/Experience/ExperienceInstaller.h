#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Experience joins the game (FeatureTypes.h): its message types.
class ExperienceInstaller {
public:
    static void RegisterExperienceTypes(FeatureTypes& types);
};

}  // namespace game
