#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Locks joins the game (FeatureTypes.h): the lock kinds that content names.
class LocksInstaller {
public:
    static void RegisterLocksTypes(FeatureTypes& types);
};

}  // namespace game
