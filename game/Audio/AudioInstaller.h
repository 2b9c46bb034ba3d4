#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the game's audio joins the game (FeatureRows.h, FeatureTypes.h): the audio configuration with the
// game's mixer in the root, and the player of sounds by name.
class AudioInstaller {
public:
    static void InstallAudio(const FeatureRows& rows);
    static void RegisterAudioTypes(FeatureTypes& types);
};

}  // namespace game
