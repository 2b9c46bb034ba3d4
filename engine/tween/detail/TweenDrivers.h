#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternions.h"
#include "engine/tween/detail/TweenCore.h"

// The value drivers of tweens. Private to the tween module.
namespace engine::detail {

// Whole numbers, halves to even (the engine's rounding).
inline float SnapValue(float v) {
    return std::nearbyint(v);
}
template <glm::length_t N>
glm::vec<N, float> SnapValue(glm::vec<N, float> v) {
    for (glm::length_t i = 0; i < N; ++i) v[i] = std::nearbyint(v[i]);
    return v;
}
inline Color SnapValue(Color c) {
    return {std::nearbyint(c.r), std::nearbyint(c.g), std::nearbyint(c.b), std::nearbyint(c.a)};
}

// start + change x amount, per type.
inline float Advance(float start, float change, float amount) {
    return start + change * amount;
}
template <glm::length_t N>
glm::vec<N, float> Advance(const glm::vec<N, float>& start, const glm::vec<N, float>& change, float amount) {
    return start + change * amount;
}
inline Color Advance(const Color& start, const Color& change, float amount) {
    return {start.r + change.r * amount, start.g + change.g * amount, start.b + change.b * amount,
            start.a + change.a * amount};
}
inline float Difference(float a, float b) {
    return a - b;
}
template <glm::length_t N>
glm::vec<N, float> Difference(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return a - b;
}
inline Color Difference(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

// From the start value (read when the tween starts) to the end value, through a getter and a setter.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    bool Start(const TweenCore& core) override {
        _start = _getter();
        _change = core.relative ? _end : Difference(_end, _start);
        return true;
    }
    bool Apply(const TweenCore& core, float progress, int loops) override {
        T value = Advance(_start, _change, static_cast<float>(loops) + progress);
        if (core.snapping) value = SnapValue(value);
        _setter(value);
        return true;
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
    T _change{};
};

// Whole numbers: interpolated in double precision, then rounded (halves to even).
template <>
class ValueDriver<int> final : public TweenDriver {
public:
    ValueDriver(std::function<int()> getter, std::function<void(int)> setter, int end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    bool Start(const TweenCore& core) override {
        _start = _getter();
        _change = core.relative ? static_cast<double>(_end) : static_cast<double>(_end) - _start;
        return true;
    }
    bool Apply(const TweenCore&, float progress, int loops) override {
        _setter(static_cast<int>(std::nearbyint(_start + _change * (static_cast<double>(loops) + progress))));
        return true;
    }

private:
    std::function<int()> _getter;
    std::function<void(int)> _setter;
    int _end;
    double _start = 0;
    double _change = 0;
};

// Rotations along the shortest arc. A relative end turns the start by the end rotation.
template <>
class ValueDriver<Quaternion> final : public TweenDriver {
public:
    ValueDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    bool Start(const TweenCore& core) override {
        _start = _getter();
        _to = core.relative ? _start * _end : _end;
        return true;
    }
    bool Apply(const TweenCore&, float progress, int) override {
        _setter(SlerpUnclamped(_start, _to, progress));
        return true;
    }

private:
    std::function<Quaternion()> _getter;
    std::function<void(Quaternion)> _setter;
    Quaternion _end;
    Quaternion _start{1, 0, 0, 0};
    Quaternion _to{1, 0, 0, 0};
};

// Rotations through their Euler angles as written (+360 is a whole turn).
class EulerDriver final : public TweenDriver {
public:
    EulerDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                Vector3 endDegrees)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(endDegrees) {}

    bool Start(const TweenCore& core) override {
        _start = ToEulerAngles(_getter());
        _change = core.relative ? _end : _end - _start;
        return true;
    }
    bool Apply(const TweenCore&, float progress, int loops) override {
        _setter(Euler(_start + _change * (static_cast<float>(loops) + progress)));
        return true;
    }

private:
    std::function<Quaternion()> _getter;
    std::function<void(Quaternion)> _setter;
    Vector3 _end;
    Vector3 _start{0};
    Vector3 _change{0};
};

// The punch wave: `vibrato` + 1 half waves whose heights fall off linearly, 0 at both ends; the
// backward half waves are scaled by `elasticity` (0: the value only swings toward the punch).
inline float PunchWave(float progress, int vibrato, float elasticity) {
    const int halves = std::max(vibrato, 0) + 1;
    const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(halves);
    const int index = std::min(static_cast<int>(x), halves - 1);
    float wave = std::sin(kPi * x);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1.0f - static_cast<float>(index) / static_cast<float>(halves));
}

// Swings about the start value and comes back to it.
template <class V>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<V()> getter, std::function<void(V)> setter, V punch, int vibrato,
                float elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _vibrato(vibrato),
          _elasticity(elasticity) {}

    bool Start(const TweenCore&) override {
        _start = _getter();
        return true;
    }
    bool Apply(const TweenCore& core, float progress, int) override {
        V value = _start + _punch * PunchWave(progress, _vibrato, _elasticity);
        if (core.snapping) value = SnapValue(value);
        _setter(value);
        return true;
    }

private:
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    V _punch;
    int _vibrato;
    float _elasticity;
    V _start{0};
};

// The random offsets of a shake: `vibrato` points (at least one) evenly spread over the tween, each
// turned from the way back to the previous one by up to `randomness` degrees, its size the strength
// (falling off to nothing by the end with `fadeOut`); then back to no offset. Drawn from engine::Random
// when the tween starts.
std::vector<Vector3> ShakePoints(Vector3 strength, int vibrato, float randomness, bool fadeOut, bool planar);
// The offset at `progress` along the points (linear between them, from and back to zero).
Vector3 ShakeOffset(const std::vector<Vector3>& points, float progress);

template <class V>
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(std::function<V()> getter, std::function<void(V)> setter, Vector3 strength, int vibrato,
                float randomness, bool fadeOut)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _strength(strength),
          _vibrato(vibrato),
          _randomness(randomness),
          _fadeOut(fadeOut) {}

    bool Start(const TweenCore&) override {
        _start = _getter();
        _points = ShakePoints(_strength, _vibrato, _randomness, _fadeOut, std::is_same_v<V, Vector2>);
        return true;
    }
    bool Apply(const TweenCore& core, float progress, int) override {
        const Vector3 offset = ShakeOffset(_points, progress);
        V value = _start;
        if constexpr (std::is_same_v<V, Vector2>) {
            value += Vector2(offset.x, offset.y);
        } else {
            value += offset;
        }
        if (core.snapping) value = SnapValue(value);
        _setter(value);
        return true;
    }

private:
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    Vector3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    V _start{0};
    std::vector<Vector3> _points;
};

// Straight to the end point while hopping `jumps` parabolas of height `power` on the y axis.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
               int jumps)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end),
          _power(power),
          _jumps(std::max(jumps, 1)) {}

    bool Start(const TweenCore& core) override {
        _start = _getter();
        _change = core.relative ? _end : _end - _start;
        return true;
    }
    bool Apply(const TweenCore& core, float progress, int) override {
        Vector3 value = _start + _change * progress;
        const float hop = progress * static_cast<float>(_jumps);
        const float u = hop - std::floor(hop);
        if (progress > 0 && progress < 1) value.y += _power * 4 * u * (1 - u);
        if (core.snapping) value = SnapValue(value);
        _setter(value);
        return true;
    }

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _end;
    float _power;
    int _jumps;
    Vector3 _start{0};
    Vector3 _change{0};
};

}  // namespace engine::detail
