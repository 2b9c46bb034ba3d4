#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/GameResources joins the game (FeatureTypes.h): its message types, the resource
// definitions and the kinds of owned-item records it saves.
class GameResourcesInstaller {
public:
    static void RegisterGameResourcesTypes(FeatureTypes& types);
};

}  // namespace game
