#pragma once

#include "engine/audio/AudioMixer.h"

namespace game {

// The audio configuration record: the game's audio mixer, whose exposed volume parameters
// "SoundVolume" and "MusicVolume" the game settings set.
class AudioConfig {
public:
    explicit AudioConfig(engine::AudioMixer& audioMixer) : _audioMixer(&audioMixer) {}

    engine::AudioMixer& AudioMixer() const { return *_audioMixer; }

private:
    engine::AudioMixer* _audioMixer;
};

}  // namespace game
