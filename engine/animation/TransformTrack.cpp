/*
 * Holds the keys of one animated property and evaluates them at a given time. The constructor
 * sorts the keys by time, which the binary search in Sample depends on.
 */
#include "engine/animation/TransformTrack.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

namespace engine {

TransformTrack::TransformTrack(std::string path, TransformProperty property, std::vector<TransformKey> keys,
                               TrackInterpolation interpolation)
    : _path(std::move(path)), _property(property), _interpolation(interpolation), _keys(std::move(keys)) {
    SortKeys();
}

void TransformTrack::SortKeys() {
    // The stable sort keeps keys of equal time in their given order.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
}

Vector3 TransformTrack::Sample(float time) const {
    if (_keys.empty()) throw InvalidOperationException("The track of '" + _path + "' has no keys");
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key after `time`; the one before it starts the segment.
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const TransformKey& key) { return t < key.time; });
    // The early returns leave `time` strictly between the first and last keys, so both neighbours
    // exist and b.time > a.time, which keeps the division below from being by zero.
    const TransformKey& a = *(after - 1);
    const TransformKey& b = *after;
    if (_interpolation == TrackInterpolation::Step) return a.value;
    float t = (time - a.time) / (b.time - a.time);
    // Eases in and out: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
    if (_interpolation == TrackInterpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
    return a.value + (b.value - a.value) * t;
}

}  // namespace engine
