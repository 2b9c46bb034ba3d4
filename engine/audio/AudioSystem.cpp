/*
 * Ties sources, clips and mixers to one output and moves playing sources on once per frame. An
 * end-of-frame hook calls Advance, which steps every source in the playing list and stops those
 * that report their end; sources join and leave that list themselves as their voices start and
 * stop. Clips and mixers are kept by name, so repeated loads share one object. Sources find the
 * system through a global pointer that the constructor sets and the destructor puts back.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"

namespace engine {
namespace {
AudioSystem* g_audio = nullptr;
}

// A null `output` is replaced by the silent one, so the rest of the class uses `_output` without a
// check.
AudioSystem::AudioSystem(FrameLoop& loop, AssetRegistry* assets, std::unique_ptr<IAudioOutput> output)
    : _loop(loop),
      _assets(assets),
      _output(output ? std::move(output) : std::make_unique<NullAudioOutput>()) {
    _hook = _loop.AddHook(FrameStage::EndOfFrame, HookOrder::Audio, [this] { Advance(); });
    _previous = g_audio;
    g_audio = this;
}

AudioSystem::~AudioSystem() {
    // The hook captures `this`, so it must not outlast the system.
    _loop.RemoveHook(_hook);
    // Sources outlive the system only at shutdown: they must not reach back into it.
    for (AudioSource* source : _playing) {
        // The fields are reset directly because StopVoice would erase the source from the list
        // this loop is walking. With `_playing` false, a later Stop or destructor of the source
        // returns early.
        _output->Stop(source->_voice);
        source->_playing = false;
        source->_system = nullptr;
    }
    _playing.clear();
    if (g_audio == this) g_audio = _previous;
}

AudioSystem& AudioSystem::Current() {
    ENGINE_ASSERT(g_audio != nullptr, "no audio system exists");
    return *g_audio;
}

AudioSystem* AudioSystem::TryCurrent() {
    return g_audio;
}

std::shared_ptr<const AudioClip> AudioSystem::TryLoadClip(std::string_view name) {
    // Clips added with AddClip are found here too, and win over an asset of the same name.
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    if (!_assets || name.empty()) return nullptr;
    const std::string path = std::string(name) + ".wav";
    std::optional<std::string> bytes = _assets->ReadText(path);
    // A miss is not remembered, so a later call looks again. Null means only that no such clip was
    // found: a file that exists but cannot be decoded throws FormatException from FromWav.
    if (!bytes) return nullptr;
    std::shared_ptr<const AudioClip> clip = AudioClip::FromWav(std::string(name), *bytes);
    _clips.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view name) {
    auto clip = TryLoadClip(name);
    if (!clip) throw KeyNotFoundException("There is no audio clip named '" + std::string(name) + "'.");
    return clip;
}

void AudioSystem::AddClip(std::shared_ptr<const AudioClip> clip) {
    if (!clip) throw ArgumentNullException("clip");
    // Replaces a clip of the same name for later lookups; sources already holding the old one keep
    // it alive and go on playing it.
    _clips.insert_or_assign(clip->Name(), std::move(clip));
}

AudioMixer& AudioSystem::CreateMixer(std::string name) {
    if (_mixers.contains(name)) throw ArgumentException("A mixer named '" + name + "' exists already.");
    auto mixer = std::make_unique<AudioMixer>(name);
    return *_mixers.emplace(std::move(name), std::move(mixer)).first->second;
}

AudioMixer& AudioSystem::LoadMixer(std::string_view assetName) {
    const std::size_t slash = assetName.rfind('/');
    // The mixer is named after the last path segment: "Audio/Main" gives "Main". An asset in
    // another folder with the same last segment therefore returns the mixer already loaded,
    // without reading its document.
    const std::string name(slash == std::string_view::npos ? assetName : assetName.substr(slash + 1));
    if (AudioMixer* existing = FindMixer(name)) return *existing;
    std::optional<std::string> text =
        _assets ? _assets->ReadText(std::string(assetName) + ".json") : std::nullopt;
    if (!text) throw KeyNotFoundException("There is no mixer document '" + std::string(assetName) + "'.");
    auto mixer = AudioMixer::FromJson(name, *text);
    return *_mixers.emplace(name, std::move(mixer)).first->second;
}

AudioMixer* AudioSystem::FindMixer(std::string_view name) const {
    const auto it = _mixers.find(name);
    return it == _mixers.end() ? nullptr : it->second.get();
}

AudioMixerGroup* AudioSystem::FindGroup(std::string_view path) const {
    // Splits at the first slash: "Main/Sound" is group "Sound" of mixer "Main", and any further
    // slashes belong to the group's name.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    AudioMixer* mixer = FindMixer(path.substr(0, slash));
    return mixer ? mixer->FindGroup(path.substr(slash + 1)) : nullptr;
}

void AudioSystem::WarnOnce(const std::string& message) {
    // The whole text is the key, so one missing clip is reported again when the message names a
    // different object.
    if (_warned.insert(message).second) Log::Warning(message);
}

void AudioSystem::AddPlaying(AudioSource& source) {
    // A source listed twice would be advanced twice per frame and run at double speed.
    if (std::find(_playing.begin(), _playing.end(), &source) == _playing.end()) _playing.push_back(&source);
}

void AudioSystem::RemovePlaying(AudioSource& source) {
    std::erase(_playing, &source);
}

void AudioSystem::Advance() {
    // Unscaled time keeps the sources' clocks in step with the output, which knows nothing of the
    // time scale.
    const double seconds = _loop.Time().unscaledDeltaTime;
    // Index loop: a source that ends is removed from the list as it stops.
    for (std::size_t i = 0; i < _playing.size();) {
        AudioSource* source = _playing[i];
        if (source->Advance(seconds)) {
            ++i;
        } else {
            // This erases the source from `_playing` and moves the next one into position `i`, so
            // the index stays put; stepping it would skip that source for a frame.
            source->StopVoice();
        }
    }
}

}  // namespace engine
