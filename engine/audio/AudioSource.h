#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// Plays one clip at a time on its scene object, into a mixer group (or straight to the output).
// Playback runs in unscaled time: a time scale of 0 does not hold sounds. A clip that is not looping
// stops by itself at its end. Disabling the source or its object stops it. In documents:
//   { "type": "AudioSource", "fields": { "clip": "Audio/Click", "output": "Main/Sound", "loop": false,
//     "volume": 1, "playOnAwake": true } }
// where "output" is "<mixer>/<group>". Main thread only.
class AudioSource final : public Component {
public:
    static constexpr std::string_view TypeName = "AudioSource";

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Stops what plays now.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // The clip of that name from the audio system's clips; an unknown name is logged once and leaves no clip.
    void SetClip(std::string_view name);

    AudioMixerGroup* OutputGroup() const { return _output; }
    void SetOutputGroup(AudioMixerGroup* group) { _output = group; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // 0 to 1 (clamped); NaN counts as 0.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    // Starts the clip from the beginning (again, if it plays). Without a clip, or while the source is
    // not active and enabled, it logs a warning and does nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }
    // Seconds into the clip.
    double Time() const { return _time; }
    // Moves playback; clamped to the clip's length.
    void SetTime(double seconds);

    template <class V>
    void Visit(V& v) {
        v("clip", _clipName);
        v("output", _outputPath);
        v("loop", _loop);
        v("volume", _volume);
        v("playOnAwake", _playOnAwake);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    // Called by the audio system once per frame while playing; false when the clip has ended.
    bool Advance(double seconds);
    void StartVoice();
    void StopVoice();

    std::shared_ptr<const AudioClip> _clip;
    AudioMixerGroup* _output = nullptr;
    AudioSystem* _system = nullptr;
    std::string _clipName;
    std::string _outputPath;
    std::uint64_t _voice = 0;
    std::int64_t _startFrame = -1;
    double _time = 0;
    float _volume = 1;
    float _sentGain = -1;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace engine
