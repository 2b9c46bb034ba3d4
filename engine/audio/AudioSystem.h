#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/FrameLoop.h"

namespace engine {

class AssetRegistry;
class AudioSource;

// The audio of one engine: clips by name, mixers, the playing sources and the output (the null output
// headless, the SDL device in a window). An engine system: at FrameStage::EndOfFrame
// (HookOrder::Audio) playing sources advance by the unscaled frame time and the output follows their
// volumes. Main thread only.
class AudioSystem {
public:
    // `assets` may be null (clips and mixers then come only from AddClip and CreateMixer).
    AudioSystem(FrameLoop& loop, AssetRegistry* assets, std::unique_ptr<IAudioOutput> output);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static AudioSystem& Current();
    static AudioSystem* TryCurrent();

    IAudioOutput& Output() { return *_output; }

    // --- Clips. A name is a content path without extension: "Audio/Click" reads "Audio/Click.wav".
    // Loaded once and cached. Null when the content has no such clip; a file that is not a readable
    // WAV throws FormatException naming it.
    std::shared_ptr<const AudioClip> TryLoadClip(std::string_view name);
    // As TryLoadClip; throws KeyNotFoundException when there is no such clip.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view name);
    // Makes a clip built in code known under its name (replacing one of the same name).
    void AddClip(std::shared_ptr<const AudioClip> clip);

    // --- Mixers.
    // Throws ArgumentException when a mixer of that name exists.
    AudioMixer& CreateMixer(std::string name);
    // Reads the mixer document `assetName` ("Audio/Main" reads "Audio/Main.json"; see
    // AudioMixer::FromJson), named after the last part of the asset name; a mixer of that name already
    // made is returned as it is. Throws KeyNotFoundException when the content has no such document.
    AudioMixer& LoadMixer(std::string_view assetName);
    AudioMixer* FindMixer(std::string_view name) const;
    // A group by "<mixer>/<group>", or null.
    AudioMixerGroup* FindGroup(std::string_view path) const;

    // Sources playing now (paused ones included).
    int PlayingCount() const { return static_cast<int>(_playing.size()); }

    // Logs `message` as a warning the first time it is given (missing clips and groups are reported
    // once by name, not every time a sound is asked for).
    void WarnOnce(const std::string& message);

private:
    friend class AudioSource;
    IAudioOutput::VoiceId NextVoice() { return ++_lastVoice; }
    void AddPlaying(AudioSource& source);
    void RemovePlaying(AudioSource& source);
    void Advance();

    FrameLoop& _loop;
    AssetRegistry* _assets;
    std::unique_ptr<IAudioOutput> _output;
    AudioSystem* _previous = nullptr;
    FrameLoop::HookId _hook = 0;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> _mixers;
    std::vector<AudioSource*> _playing;
    std::set<std::string, std::less<>> _warned;
    IAudioOutput::VoiceId _lastVoice = 0;
};

}  // namespace engine
