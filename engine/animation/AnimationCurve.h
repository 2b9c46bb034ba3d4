#pragma once

#include <vector>

#include "engine/serialization/SerializationContext.h"

namespace engine {

// A key of a float curve: the value at a time and the slopes on either side of it. An infinite
// slope holds the previous key's value up to this key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A float of time given by keys joined by cubic Hermite segments (configuration records: ease
// shapes, drop-offs, spawn rates). Before the first key and after the last the curve holds the end
// values; a curve without keys is 0 everywhere. Stored as {"keys": [{"time", "value", "inTangent",
// "outTangent"}, ...]}; keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A smooth step with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    // Inserts a key in time order; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

    template <class V>
    void Visit(V& v) {
        v("keys", _keys);
    }
    void OnDeserialized(const SerializationContext&) { SortKeys(); }

private:
    void SortKeys();

    std::vector<Keyframe> _keys;
};

}  // namespace engine
