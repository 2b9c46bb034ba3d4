#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// The part of a transform a track moves, in its parent's space.
enum class TransformProperty : std::uint8_t { Position, Rotation, Scale };
ENGINE_ENUM_NAMES(TransformProperty, Position, Rotation, Scale)

// How a track goes from one key to the next: straight, or easing out of and into each key.
enum class TrackInterpolation : std::uint8_t { Smooth, Linear, Step };
ENGINE_ENUM_NAMES(TrackInterpolation, Smooth, Linear, Step)

// A value of a track at a time (seconds from the clip's start). Rotations are Euler angles in degrees.
struct TransformKey {
    float time = 0;
    Vector3 value{0.0f};

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("value", value);
    }
};

// Moves one transform of an animated object through keys: its local position, rotation or scale.
// `path` names the transform by child names from the animator's object ("Body/Head"; "" is the object
// itself). Before the first key and after the last a track holds the end values; a track without keys
// leaves its transform alone. Keys are kept in time order.
class TransformTrack {
public:
    TransformTrack() = default;
    TransformTrack(std::string path, TransformProperty property, std::vector<TransformKey> keys,
                   TrackInterpolation interpolation = TrackInterpolation::Smooth);

    const std::string& Path() const { return _path; }
    TransformProperty Property() const { return _property; }
    TrackInterpolation Interpolation() const { return _interpolation; }
    const std::vector<TransformKey>& Keys() const { return _keys; }

    // The value at `time` seconds; throws InvalidOperationException for a track without keys.
    Vector3 Sample(float time) const;

    template <class V>
    void Visit(V& v) {
        v("path", _path);
        v("property", _property);
        v("interpolation", _interpolation);
        v("keys", _keys);
    }
    void OnDeserialized(const SerializationContext&) { SortKeys(); }

private:
    void SortKeys();

    std::string _path;
    TransformProperty _property = TransformProperty::Position;
    TrackInterpolation _interpolation = TrackInterpolation::Smooth;
    std::vector<TransformKey> _keys;
};

}  // namespace engine
