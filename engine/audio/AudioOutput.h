#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

// Where playing sources become sound. The audio system drives it from the main thread: a voice per
// playing source, started at an offset, with a linear gain (the source's volume times its group's).
// Implementations mix on their own thread as they need.
class IAudioOutput {
public:
    using VoiceId = std::uint64_t;

    virtual ~IAudioOutput() = default;
    virtual std::string_view Name() const = 0;
    virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds, float gain,
                      bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
};

// No sound at all (headless runs, machines without an audio device). Sources still play, advance and
// end in time.
class NullAudioOutput final : public IAudioOutput {
public:
    std::string_view Name() const override { return "null"; }
    void Play(VoiceId, std::shared_ptr<const AudioClip>, double, float, bool) override {}
    void Stop(VoiceId) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetGain(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
};

// The sound device through SDL2, or the null output (with a warning in the log) when no device can be
// opened.
std::unique_ptr<IAudioOutput> CreateDeviceAudioOutput();

}  // namespace engine
