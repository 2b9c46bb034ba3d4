/*
 * Keeps a tree of volumes in decibels and turns them into linear gains by walking from a group up
 * to the root. The mixer owns its groups in one flat list, while parent links and exposed
 * parameters are plain pointers to them; they stay valid because no group is removed before the
 * mixer dies. The constructor makes the master first, and both Master() and the default parent
 * rely on that place. Exposed parameters change only the live volume, so the authored one remains
 * for ClearFloat.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Json.h"

namespace engine {

namespace audio_mixer_detail {

// One entry of the mixer document; the initialisers are the defaults for fields it leaves out.
struct GroupData {
    std::string name;
    std::string parent{AudioMixer::kMasterName};
    float volume = 0;
    std::string exposedVolume;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("parent", parent);
        v("volume", volume);
        v("exposedVolume", exposedVolume);
    }
};

struct MixerData {
    std::vector<GroupData> groups;
    template <class V>
    void Visit(V& v) {
        v("groups", groups);
    }
};

float CheckedDecibels(float decibels) {
    // NaN has to be caught before the clamp, which would pass it through because comparisons with
    // NaN are false. Other values are limited: 30 becomes 20 and -100 becomes -80.
    if (std::isnan(decibels))
        throw ArgumentException("A mixer volume must be a number of decibels, not NaN.");
    return std::clamp(decibels, AudioMixerGroup::kSilentDb, AudioMixerGroup::kMaxDb);
}

}  // namespace audio_mixer_detail

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, float volumeDb)
    : _mixer(mixer), _name(std::move(name)), _parent(parent) {
    _volumeDb = _authoredDb = audio_mixer_detail::CheckedDecibels(volumeDb);
}

void AudioMixerGroup::SetVolume(float decibels) {
    _volumeDb = audio_mixer_detail::CheckedDecibels(decibels);
}

float AudioMixerGroup::DecibelsToGain(float decibels) {
    // The formula would give 0.0001 at -80 dB; the cut makes silence an exact zero.
    if (decibels <= kSilentDb) return 0.0f;
    // Every 20 dB is a factor of ten: -20 gives 0.1 and 20 gives 10. The upper limit is applied
    // again because this static function can be called with values that SetVolume never clamped.
    return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Volumes are read afresh on each call, so a change to a parent shows in its children at once.
    // A group at -20 dB under a parent at -20 dB, with the master at 0, gives 0.1 x 0.1 x 1 =
    // 0.01; one silent ancestor gives 0.
    for (const AudioMixerGroup* group = this; group; group = group->_parent)
        gain *= DecibelsToGain(group->_volumeDb);
    return gain;
}

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    // Not made through AddGroup, which would turn the null parent into Master() and so read the
    // front of a list that is still empty.
    _groups.push_back(std::make_unique<AudioMixerGroup>(*this, std::string(kMasterName), nullptr, 0.0f));
}

std::unique_ptr<AudioMixer> AudioMixer::FromJson(std::string name, std::string_view json) {
    JsonReadOptions options;
    options.documentName = name;
    const auto data = engine::FromJson<audio_mixer_detail::MixerData>(json, options);
    auto mixer = std::make_unique<AudioMixer>(std::move(name));
    for (const auto& group : data.groups) {
        AudioMixerGroup* made;
        // The master exists already, so its entry adjusts it; adding it again would throw for a
        // duplicate name. Its "parent" field is ignored.
        if (group.name == kMasterName) {
            made = &mixer->Master();
            made->SetVolume(group.volume);
            // Read back from the group so that the clamped value is stored. Without this,
            // ClearFloat would return the master to the constructor's 0 dB instead of the
            // document's volume.
            made->_authoredDb = made->Volume();
        } else {
            // Finds only groups made so far, which is why a child listed before its parent fails.
            // An explicitly empty "parent" fails too, since no group has an empty name.
            AudioMixerGroup* parent = mixer->FindGroup(group.parent);
            if (!parent) {
                throw ArgumentException("Mixer '" + mixer->Name() + "': group '" + group.name +
                                        "' names an unknown parent '" + group.parent + "'.");
            }
            made = &mixer->AddGroup(group.name, parent, group.volume);
        }
        if (!group.exposedVolume.empty()) mixer->ExposeVolume(group.exposedVolume, *made);
    }
    return mixer;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, float volumeDb) {
    if (name.empty()) throw ArgumentException("Mixer '" + _name + "': a group needs a name.");
    // Names are unique across the whole mixer, not per parent, because FindGroup searches the flat
    // list.
    if (FindGroup(name)) throw ArgumentException("Mixer '" + _name + "' already has a group '" + name + "'.");
    if (parent && &parent->Mixer() != this)
        throw ArgumentException("Mixer '" + _name + "': the parent of group '" + name +
                                "' belongs to another mixer.");
    _groups.push_back(
        std::make_unique<AudioMixerGroup>(*this, std::move(name), parent ? parent : &Master(), volumeDb));
    // The reference outlives later growth of the list, which moves the owning pointers but not the
    // groups.
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> groups;
    for (const auto& group : _groups) groups.push_back(group.get());
    return groups;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    if (&group.Mixer() != this)
        throw ArgumentException("Mixer '" + _name + "': parameter '" + parameter +
                                "' names a group of another mixer.");
    if (parameter.empty())
        throw ArgumentException("Mixer '" + _name + "': an exposed parameter needs a name.");
    if (_parameters.contains(parameter))
        throw ArgumentException("Mixer '" + _name + "' already exposes a parameter '" + parameter + "'.");
    // Several parameters may name one group; they then share its volume, and setting one changes
    // what GetFloat reads for the others.
    _parameters.emplace(std::move(parameter), &group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second->SetVolume(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    value = it->second->Volume();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second->SetVolume(it->second->AuthoredVolume());
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, group] : _parameters) names.push_back(name);
    return names;
}

}  // namespace engine
