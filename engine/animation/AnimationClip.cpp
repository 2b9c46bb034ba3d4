/*
 * Checks clip data once at construction, so that code playing a clip can rely on it, and hashes
 * names for lookup. The constructor validates, then sorts the events, then hashes their function
 * names; hashing last keeps both lists in the same order. Clip fields are serialized by name
 * alone, so loading one that is not empty needs a current animation system.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationAssets.h"
#include "engine/core/Exceptions.h"

namespace engine {

std::uint32_t AnimationNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps a byte above 127 from being sign-extended where char is signed: 0xE9
        // would otherwise enter as 0xFFFFFFE9 and give another hash.
        hash ^= static_cast<std::uint8_t>(c);
        // The product wraps modulo 2^32, as the hash requires; unsigned overflow is well defined.
        hash *= 16777619u;
    }
    return hash;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events,
                             std::vector<TransformTrack> tracks)
    : _name(std::move(name)),
      _length(length),
      _loop(loop),
      _events(std::move(events)),
      _tracks(std::move(tracks)) {
    if (!std::isfinite(length) || length <= 0) {
        throw ArgumentOutOfRangeException("Animation clip '" + _name + "' needs a positive length, got " +
                                          std::to_string(length));
    }
    for (const AnimationEvent& e : _events) {
        // Written as a negated range test so that a NaN time, for which both comparisons are
        // false, is refused too.
        if (!(e.time >= 0 && e.time <= length)) {
            throw ArgumentOutOfRangeException("Animation clip '" + _name + "': event '" + e.functionName +
                                              "' at " + std::to_string(e.time) + " s lies outside the clip");
        }
    }
    for (const TransformTrack& track : _tracks) {
        if (track.Keys().empty())
            throw ArgumentException("Animation clip '" + _name + "': the track of '" + track.Path() +
                                    "' has no keys");
    }
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    _eventHashes.reserve(_events.size());
    for (const AnimationEvent& e : _events) _eventHashes.push_back(AnimationNameHash(e.functionName));
}

std::string SerializedAs<AnimationClipPtr>::Save(const AnimationClipPtr& value, const SerializationContext&) {
    return value ? value->Name() : std::string();
}

void SerializedAs<AnimationClipPtr>::Load(const std::string& name, AnimationClipPtr& value,
                                          const SerializationContext&) {
    value = name.empty() ? nullptr : AnimationAssets::Current().LoadClip(name);
}

}  // namespace engine
