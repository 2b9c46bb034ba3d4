#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/detail/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace sdl_audio_detail {

// Mixes the voices into the device's float stream on SDL's audio thread. The main thread changes voices
// under the same lock; each change is a few assignments, so the lock is never held long.
class SdlAudioOutput final : public IAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override {
        if (_device != 0) SDL_CloseAudioDevice(_device);
        if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False (with the reason in the log) when no device can be opened.
    bool Open() {
        // Unless SDL_AUDIODRIVER says otherwise, only the drivers this machine can serve are tried: a
        // driver without its server or sound card prints its own complaints before failing.
        if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
            const std::string drivers = AvailableDrivers();
            if (drivers.empty()) {
                Log::Warning(
                    "Audio: no sound device (no sound server or sound card found); playing silently.");
                return false;
            }
            SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
        }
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

    // The sound servers whose sockets exist and ALSA when the kernel lists a sound card, in SDL's order.
    static std::string AvailableDrivers() {
        std::error_code error;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const std::filesystem::path runtimeDir = runtime != nullptr ? runtime : "";
        std::string drivers;
        auto add = [&drivers](const char* name) {
            drivers += (drivers.empty() ? "" : ",") + std::string(name);
        };
        if (std::getenv("PULSE_SERVER") != nullptr ||
            (!runtimeDir.empty() && std::filesystem::exists(runtimeDir / "pulse" / "native", error)))
            add("pulseaudio");
        if (!runtimeDir.empty() && std::filesystem::exists(runtimeDir / "pipewire-0", error)) add("pipewire");
        std::ifstream cards("/proc/asound/cards");
        std::string first;
        if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos &&
            !first.empty())
            add("alsa");
        return drivers;
    }

    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds, float gain,
              bool loop) override {
        std::lock_guard lock(_mutex);
        _mixer.Play(voice, std::move(clip), offsetSeconds, gain, loop);
    }
    void Stop(VoiceId voice) override {
        std::lock_guard lock(_mutex);
        _mixer.Stop(voice);
    }
    void SetPaused(VoiceId voice, bool paused) override {
        std::lock_guard lock(_mutex);
        _mixer.SetPaused(voice, paused);
    }
    void SetGain(VoiceId voice, float gain) override {
        std::lock_guard lock(_mutex);
        _mixer.SetGain(voice, gain);
    }
    void SetLoop(VoiceId voice, bool loop) override {
        std::lock_guard lock(_mutex);
        _mixer.SetLoop(voice, loop);
    }

private:
    static void Callback(void* self, Uint8* stream, int length) {
        auto& output = *static_cast<SdlAudioOutput*>(self);
        const std::size_t frames = static_cast<std::size_t>(length) / sizeof(float) / output._spec.channels;
        std::lock_guard lock(output._mutex);
        output._mixer.Mix(reinterpret_cast<float*>(stream), frames, output._spec.channels, output._spec.freq);
    }

    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _spec{};
    bool _initialised = false;
    std::mutex _mutex;
    detail::VoiceMixer _mixer;
};

}  // namespace sdl_audio_detail

std::unique_ptr<IAudioOutput> CreateDeviceAudioOutput() {
    auto output = std::make_unique<sdl_audio_detail::SdlAudioOutput>();
    if (output->Open()) return output;
    return std::make_unique<NullAudioOutput>();
}

}  // namespace engine
