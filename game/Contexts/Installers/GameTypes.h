#pragma once

namespace game {

// Every type the game's content names: the engine's asset kinds and every configuration record type
// with its row readers. A record type of a new feature adds one line to GameTypes.cpp.
class GameTypes {
public:
    // Registers them all in TypeRegistry; again does nothing. Runs before anything is loaded.
    static void Register();
};

}  // namespace game
