/*
 * Fills the audio configuration from a mixer and its two groups, then checks the values, so a
 * configuration built with groups has both of them and a copy limit of zero or more.
 */
#include "game/Core/Audio/AudioConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

AudioConfig::AudioConfig(engine::AudioMixer& audioMixer, engine::AudioMixerGroup* soundGroup,
                         engine::AudioMixerGroup* musicGroup, std::int32_t maxSameSounds_,
                         float defaultVolumeValue_)
    : _audioMixer(&audioMixer),
      _soundGroup(soundGroup),
      _musicGroup(musicGroup),
      maxSameSounds(maxSameSounds_),
      defaultVolumeValue(defaultVolumeValue_) {
    // Joins type, field and problem: a null sound group gives "AudioConfig.SoundAudioMixerGroup is
    // missing".
    const auto refuse = [](std::string_view field, std::string_view problem) {
        throw engine::ArgumentException(std::string(TypeName) + "." + std::string(field) + " " +
                                        std::string(problem));
    };
    if (!soundGroup) refuse("SoundAudioMixerGroup", "is missing");
    if (!musicGroup) refuse("MusicAudioMixerGroup", "is missing");
    if (maxSameSounds < 0) refuse("MaxSameSoundsCount", "must not be negative");
}

}  // namespace game
