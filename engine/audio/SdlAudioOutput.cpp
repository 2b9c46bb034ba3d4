#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace sdl_audio_detail {

// Mixes the voices into the device's float stereo stream on SDL's audio thread. The main thread
// changes voices under the same lock; each change is a few assignments, so the lock is never held long.
class SdlAudioOutput final : public IAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override {
        if (_device != 0) SDL_CloseAudioDevice(_device);
        if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False (with the reason in the log) when no device can be opened.
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently.");
            return false;
        }
        _initialised = true;
        SDL_AudioSpec wanted{};
        wanted.freq = 48000;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        wanted.callback = &SdlAudioOutput::Callback;
        wanted.userdata = this;
        _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &_spec, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (_device == 0) {
            Log::Warning(std::string("Audio: the sound device cannot be opened (") + SDL_GetError() +
                         "); playing silently.");
            return false;
        }
        SDL_PauseAudioDevice(_device, 0);
        return true;
    }

    std::string_view Name() const override { return "SDL"; }

    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds, float gain,
              bool loop) override {
        std::lock_guard lock(_mutex);
        RemoveLocked(voice);
        Voice v;
        v.id = voice;
        v.position = std::max(0.0, offsetSeconds) * clip->Frequency();
        v.step = static_cast<double>(clip->Frequency()) / _spec.freq;
        v.clip = std::move(clip);
        v.gain = gain;
        v.loop = loop;
        _voices.push_back(std::move(v));
    }
    void Stop(VoiceId voice) override {
        std::lock_guard lock(_mutex);
        RemoveLocked(voice);
    }
    void SetPaused(VoiceId voice, bool paused) override {
        std::lock_guard lock(_mutex);
        if (Voice* v = FindLocked(voice)) v->paused = paused;
    }
    void SetGain(VoiceId voice, float gain) override {
        std::lock_guard lock(_mutex);
        if (Voice* v = FindLocked(voice)) v->gain = gain;
    }
    void SetLoop(VoiceId voice, bool loop) override {
        std::lock_guard lock(_mutex);
        if (Voice* v = FindLocked(voice)) v->loop = loop;
    }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in source frames
        double step = 1;      // source frames per device frame
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };

    Voice* FindLocked(VoiceId id) {
        for (Voice& v : _voices) {
            if (v.id == id) return &v;
        }
        return nullptr;
    }
    void RemoveLocked(VoiceId id) {
        std::erase_if(_voices, [id](const Voice& v) { return v.id == id; });
    }

    static void Callback(void* self, Uint8* stream, int length) {
        static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                                static_cast<std::size_t>(length) / sizeof(float));
    }

    void Mix(float* out, std::size_t count) {
        std::fill(out, out + count, 0.0f);
        const std::size_t channels = _spec.channels;
        const std::size_t frames = count / channels;
        std::lock_guard lock(_mutex);
        for (Voice& v : _voices) {
            if (v.paused || v.ended || v.gain <= 0.0f) continue;
            const std::vector<float>& samples = v.clip->Samples();
            const std::int64_t clipFrames = v.clip->FrameCount();
            const int clipChannels = v.clip->Channels();
            for (std::size_t f = 0; f < frames; ++f) {
                if (v.position >= static_cast<double>(clipFrames)) {
                    if (!v.loop || clipFrames == 0) {
                        v.ended = true;
                        break;
                    }
                    v.position -= static_cast<double>(clipFrames);
                }
                // Linear interpolation between neighbouring frames (the next one wraps when looping).
                const auto index = static_cast<std::int64_t>(v.position);
                const float fraction = static_cast<float>(v.position - static_cast<double>(index));
                std::int64_t next = index + 1;
                if (next >= clipFrames) next = v.loop ? 0 : index;
                for (std::size_t c = 0; c < channels; ++c) {
                    const std::size_t source = std::min<std::size_t>(c, static_cast<std::size_t>(clipChannels) - 1);
                    const float a = samples[static_cast<std::size_t>(index) * clipChannels + source];
                    const float b = samples[static_cast<std::size_t>(next) * clipChannels + source];
                    out[f * channels + c] += (a + (b - a) * fraction) * v.gain;
                }
                v.position += v.step;
            }
        }
        for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _spec{};
    bool _initialised = false;
    std::mutex _mutex;
    std::vector<Voice> _voices;
};

}  // namespace sdl_audio_detail

std::unique_ptr<IAudioOutput> CreateDeviceAudioOutput() {
    auto output = std::make_unique<sdl_audio_detail::SdlAudioOutput>();
    if (output->Open()) return output;
    return std::make_unique<NullAudioOutput>();
}

}  // namespace engine
