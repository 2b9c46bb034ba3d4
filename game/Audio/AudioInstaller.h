#pragma once

namespace game {

class FeatureRows;

// How the game's audio joins the game (FeatureRows.h): the audio configuration with the game's mixer
// in the root.
class AudioInstaller {
public:
    static void InstallAudio(const FeatureRows& rows);
};

}  // namespace game
