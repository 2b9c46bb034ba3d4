#pragma once

namespace game {

class FeatureTypes;

// How the start-up windows of the game server join the game (FeatureTypes.h): their component types.
class ServerUiInstaller {
public:
    static void RegisterServerUiTypes(FeatureTypes& types);
};

}  // namespace game
