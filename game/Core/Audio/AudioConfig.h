#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioMixer.h"

namespace game {

// The audio configuration: the game's mixer, whose exposed volume parameters "SoundVolume" and
// "MusicVolume" the game settings set, its groups for sounds and music, and the player's limit of
// copies of one sound playing at once.
class AudioConfig {
public:
    static constexpr std::string_view TypeName = "AudioConfig";

    // Throws ArgumentException naming the record and the field when a group is missing or the limit is
    // negative.
    AudioConfig(engine::AudioMixer& audioMixer, engine::AudioMixerGroup* soundGroup,
                engine::AudioMixerGroup* musicGroup, std::int32_t maxSameSounds = 4,
                float defaultVolumeValue = 0.8f);
    // Over a mixer without groups for the player (settings only).
    explicit AudioConfig(engine::AudioMixer& audioMixer) : _audioMixer(&audioMixer) {}

    engine::AudioMixer& AudioMixer() const { return *_audioMixer; }
    engine::AudioMixerGroup* SoundAudioMixerGroup() const { return _soundGroup; }
    engine::AudioMixerGroup* MusicAudioMixerGroup() const { return _musicGroup; }
    std::int32_t MaxSameSoundsCount() const { return maxSameSounds; }
    float DefaultVolumeValue() const { return defaultVolumeValue; }

private:
    engine::AudioMixer* _audioMixer;
    engine::AudioMixerGroup* _soundGroup = nullptr;
    engine::AudioMixerGroup* _musicGroup = nullptr;
    std::int32_t maxSameSounds = 4;
    float defaultVolumeValue = 0.8f;
};

}  // namespace game
