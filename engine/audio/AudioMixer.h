#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of a mixer: the sources routed to it, and its child groups, are scaled by its volume. Volumes
// are in decibels: 0 dB leaves the signal as it is, -80 dB or less silences it, at most +20 dB.
class AudioMixerGroup {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, float volumeDb);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return _mixer; }
    // Null for the master group.
    AudioMixerGroup* Parent() const { return _parent; }

    float Volume() const { return _volumeDb; }
    // Clamped to [kSilentDb, kMaxDb]. Throws ArgumentException for NaN.
    void SetVolume(float decibels);
    // The volume the group was made with (what ClearFloat goes back to).
    float AuthoredVolume() const { return _authoredDb; }

    // The linear factor of this group and all its parents.
    float Gain() const;

    // Decibels to a linear factor: 0 at kSilentDb or below.
    static float DecibelsToGain(float decibels);

private:
    friend class AudioMixer;
    AudioMixer& _mixer;
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb;
    float _authoredDb;
};

// A tree of groups under "Master", and volume parameters exposed by name so that settings can switch
// groups on and off ("SoundVolume" = 0 or -80 dB). Main thread only. Groups live as long as the mixer.
class AudioMixer {
public:
    static constexpr std::string_view kMasterName = "Master";

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Reads a mixer document:
    //   { "groups": [ { "name": "Sound", "parent": "Master", "volume": 0, "exposedVolume": "SoundVolume" } ]
    //   }
    // "parent" defaults to the master group, "volume" (dB) to 0; a group named "Master" sets the master's
    // volume and parameter. Parents come before their children. Throws JsonException for a document that
    // is not JSON or does not fit, ArgumentException for unknown parents and duplicate names.
    static std::unique_ptr<AudioMixer> FromJson(std::string name, std::string_view json);

    const std::string& Name() const { return _name; }
    AudioMixerGroup& Master() { return *_groups.front(); }

    // A new group under `parent` (the master when null). Throws ArgumentException when the name is taken
    // or the parent belongs to another mixer.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr, float volumeDb = 0.0f);
    // Null when there is none.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    std::vector<AudioMixerGroup*> Groups() const;

    // Makes `group`'s volume settable as `parameter`. Throws ArgumentException when the name is taken.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    // Sets an exposed parameter (dB). False when the mixer exposes no parameter of that name.
    // Throws ArgumentException for NaN.
    bool SetFloat(std::string_view parameter, float value);
    // False (and `value` untouched) when there is no such parameter.
    bool GetFloat(std::string_view parameter, float& value) const;
    // Puts the parameter back to the group's authored volume. False when there is no such parameter.
    bool ClearFloat(std::string_view parameter);
    std::vector<std::string> ExposedParameters() const;

private:
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;  // the master first
    std::map<std::string, AudioMixerGroup*, std::less<>> _parameters;
};

}  // namespace engine
