#pragma once

namespace game {

class FeatureTypes;

// How game/VFX joins the game (FeatureTypes.h): its scene components.
class VfxInstaller {
public:
    static void RegisterVfxTypes(FeatureTypes& types);
};

}  // namespace game
