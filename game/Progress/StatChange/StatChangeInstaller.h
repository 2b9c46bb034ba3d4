#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/StatChange joins the game (FeatureTypes.h): its message types.
class StatChangeInstaller {
public:
    static void RegisterStatChangeTypes(FeatureTypes& types);
};

}  // namespace game
