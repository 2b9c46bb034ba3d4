/*
 * Keeps the playback state of a scene component and mirrors it to a voice on the audio system's
 * output. StartVoice takes a voice id, starts the sound and joins the system's playing list; the
 * system then calls Advance each frame until the clip ends, and StopVoice undoes it all. The
 * output reports nothing back, so position and end of clip come from the source's own clock. While
 * `_playing` is true `_system` is non-null, which lets the other methods use it unchecked.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(engine::AudioSource, "AudioSource");

namespace engine {

AudioSource::~AudioSource() {
    StopVoice();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip it already has leaves a running voice alone.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
    _clipName = _clip ? _clip->Name() : std::string();
}

void AudioSource::SetClip(std::string_view name) {
    AudioSystem* system = AudioSystem::TryCurrent();
    std::shared_ptr<const AudioClip> clip = system ? system->TryLoadClip(name) : nullptr;
    if (!clip && system) system->WarnOnce("Audio: no clip named '" + std::string(name) + "'.");
    // An unknown name passes null on, which stops playback and clears the old clip.
    SetClip(std::move(clip));
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_playing && _system) _system->Output().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    // Nothing is sent to the output here: Advance notices the changed gain and passes it on. NaN
    // is handled apart because a clamp would let it through.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!_clip) {
        Log::Warning("Audio: the source on '" + Name() + "' has no clip to play.");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: the source on '" + Name() + "' cannot play while it is inactive.");
        return;
    }
    _time = 0;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    _time = 0;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    _system->Output().SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    if (!_playing || !_paused) return;
    _paused = false;
    _system->Output().SetPaused(_voice, false);
}

void AudioSource::SetTime(double seconds) {
    if (!_clip) return;
    _time = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, _clip->Length());
    if (_playing) {
        // The output cannot move a running voice, so seeking starts a new one at the new offset.
        // StartVoice clears the pause, hence it is saved and put back.
        const bool paused = _paused;
        StartVoice();
        if (paused) Pause();
    }
}

void AudioSource::Awake() {
    AudioSystem* system = AudioSystem::TryCurrent();
    if (!system) return;
    // Names from the document are looked up only where code has not already set a clip or group.
    if (!_clip && !_clipName.empty()) {
        _clip = system->TryLoadClip(_clipName);
        if (!_clip) system->WarnOnce("Audio: no clip named '" + _clipName + "' (on '" + Name() + "').");
    }
    if (!_output && !_outputPath.empty()) {
        _output = system->FindGroup(_outputPath);
        if (!_output) system->WarnOnce("Audio: no mixer group '" + _outputPath + "' (on '" + Name() + "').");
    }
}

void AudioSource::OnEnable() {
    // Tied to enabling rather than waking, so the clip restarts each time the source is enabled.
    // Checking the clip here avoids Play's warning for sources that have none.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::StartVoice() {
    // Ends the old voice before its id is overwritten; otherwise nothing could stop it any more.
    StopVoice();
    _system = AudioSystem::TryCurrent();
    if (!_system) return;
    _voice = _system->NextVoice();
    _playing = true;
    _paused = false;
    _startFrame = Time::FrameCount();
    _sentGain = _volume * (_output ? _output->Gain() : 1.0f);
    _system->Output().Play(_voice, _clip, _time, _sentGain, _loop);
    _system->AddPlaying(*this);
}

void AudioSource::StopVoice() {
    // Lets OnDisable, OnDestroy and the destructor each stop the source, with only the first
    // having an effect.
    if (!_playing) return;
    _playing = false;
    _paused = false;
    if (_system) {
        _system->Output().Stop(_voice);
        _system->RemovePlaying(*this);
    }
}

bool AudioSource::Advance(double seconds) {
    const float gain = _volume * (_output ? _output->Gain() : 1.0f);
    // Compares with the last gain sent, so the output hears only of changes, including those made
    // to a parent group. This comes before the pause check, so paused voices are kept up to date
    // too.
    if (gain != _sentGain) {
        _sentGain = gain;
        _system->Output().SetGain(_voice, gain);
    }
    // Playback counts from the frame it started in, like every other engine clock.
    if (_paused || Time::FrameCount() == _startFrame) return true;
    _time += seconds;
    const double length = _clip->Length();
    // Frame times summed in floating point fall a hair short of exact sums (30 x 1/60 < 0.5).
    constexpr double kTolerance = 1e-6;
    if (_time + kTolerance < length) return true;
    // The remainder keeps the overshoot: 2.1 s into a 2 s clip continues at 0.1 s. An empty clip
    // must end even when looping, as a remainder by zero would make the time NaN.
    if (_loop && length > 0) {
        _time = std::fmod(_time, length);
        return true;
    }
    _time = 0;
    // The voice is still registered at this point; the system stops it on seeing false.
    return false;
}

}  // namespace engine
