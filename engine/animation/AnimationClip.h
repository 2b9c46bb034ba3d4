#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/TransformTrack.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// A point of a clip's timeline at which the animator calls the method registered under
// `functionName` on the components of its object (AnimationEventRegistry.h), with the parameters.
struct AnimationEvent {
    float time = 0;  // seconds from the clip's start, within [0, length]
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    std::int32_t intParameter = 0;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("function", functionName);
        v("string", stringParameter);
        v("float", floatParameter);
        v("int", intParameter);
    }
};

// A named stretch of animation: its length, whether it loops, its events and the transform tracks
// that pose the animated object's parts (no skinning: parts move whole). Immutable and shared by
// every animator that plays it.
class AnimationClip {
public:
    // Throws ArgumentOutOfRangeException for a length that is not a positive finite number and for an
    // event outside [0, length], ArgumentException for a track without keys. Events are kept in time
    // order (equal times in the order given).
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {},
                  std::vector<TransformTrack> tracks = {});

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<AnimationEvent>& Events() const { return _events; }
    // The hash of each event's function name, in the order of Events().
    const std::vector<std::uint32_t>& EventHashes() const { return _eventHashes; }
    const std::vector<TransformTrack>& Tracks() const { return _tracks; }

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<AnimationEvent> _events;
    std::vector<std::uint32_t> _eventHashes;
    std::vector<TransformTrack> _tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// The 32-bit FNV-1a hash of a name: parameter and state hashes, event function names.
std::uint32_t AnimationNameHash(std::string_view name);

// A clip field is stored as the clip asset's name ("" for none) and loaded when read
// (AnimationAssets.h); a name with no clip asset fails the read naming it.
template <>
struct SerializedAs<AnimationClipPtr> {
    using Form = std::string;
    static std::string Save(const AnimationClipPtr& value, const SerializationContext& context);
    static void Load(const std::string& name, AnimationClipPtr& value, const SerializationContext& context);
};

}  // namespace engine
