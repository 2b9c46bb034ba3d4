#pragma once

namespace game {

class FeatureTypes;

// How game/Units/AI joins the game (FeatureTypes.h): its message types.
class AiInstaller {
public:
    static void RegisterAiTypes(FeatureTypes& types);
};

}  // namespace game
