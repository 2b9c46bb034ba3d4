#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::detail {

// The voices of a device output and their mixing into an interleaved float stream: linear resampling
// from each clip's rate to the device's, mono clips on every channel, the voice's gain, looping, and the
// sum clamped to [-1, 1]. Not thread-safe: the device output locks around it.
class VoiceMixer {
public:
    using VoiceId = std::uint64_t;

    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds, float gain,
              bool loop);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    void SetGain(VoiceId voice, float gain);
    void SetLoop(VoiceId voice, bool loop);
    // Voices not yet at the end of their clip.
    std::size_t Playing() const;

    // Writes `frames` frames of `channels` interleaved samples at `rate` samples a second.
    void Mix(float* out, std::size_t frames, int channels, int rate);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in frames of the clip
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    Voice* Find(VoiceId id);

    std::vector<Voice> _voices;
};

}  // namespace engine::detail
