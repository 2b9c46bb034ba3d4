#pragma once

namespace game {

class FeatureRows;

// How the game's audio joins the game (FeatureRows.h): the audio configuration with the game's mixer
// in the root, and the audio player, scoped per scene scope.
class AudioInstaller {
public:
    static void InstallAudio(const FeatureRows& rows);
};

}  // namespace game
