#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Units/AI joins the game (FeatureRows.h, FeatureTypes.h): each scene scope's state-machine
// factory and node resolver; the graph asset, its node records and the AI's message types.
class AiInstaller {
public:
    static void InstallAi(const FeatureRows& rows);
    static void RegisterAiTypes(FeatureTypes& types);
};

}  // namespace game
