/*
 * Keeps a list of the enabled shakers so that one call shakes them all, and moves each by a fading
 * random offset in LateUpdate. Shake only sets the timers. Comparing the local position with the
 * last one written tells whether the old offset is still in it and must come out before the new
 * one goes in.
 */
#include "engine/vfx/CameraShaker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<CameraShaker*>& Shakers() {
    static std::vector<CameraShaker*> shakers;
    return shakers;
}

bool SamePosition(const Vector3& a, const Vector3& b) {
    return glm::length(a - b) < 1e-4f;
}

}  // namespace

void CameraShaker::ShakeAll(float duration, float amplitude, float frequency) {
    for (CameraShaker* shaker : Shakers()) shaker->Shake(duration, amplitude, frequency);
}

void CameraShaker::Shake(float duration, float amplitude, float frequency) {
    _duration = std::max(0.0f, duration);
    _left = _duration;
    _amplitude = amplitude;
    _frequency = std::max(0.0f, frequency);
    _phase = 1.0f;  // a new offset in the first frame
}

void CameraShaker::OnEnable() {
    Shakers().push_back(this);
}

void CameraShaker::OnDisable() {
    std::erase(Shakers(), this);
    Transform& t = GetTransform();
    // A position set by other code since the last write holds no offset, so it stays.
    if (_offset != Vector3(0.0f) && SamePosition(t.LocalPosition(), _written))
        t.SetLocalPosition(_written - _offset);
    _offset = Vector3(0.0f);
    _left = 0;
}

void CameraShaker::LateUpdate() {
    if (_left <= 0 && _offset == Vector3(0.0f)) return;
    Transform& t = GetTransform();
    Vector3 rest = t.LocalPosition();
    if (SamePosition(rest, _written)) rest -= _offset;
    const float dt = static_cast<float>(Time::DeltaTime());
    _left = std::max(0.0f, _left - dt);
    if (_left <= 0) {
        _offset = Vector3(0.0f);
    } else {
        // At frequency 20 a new offset comes about every 0.05 s and is held in between; at 0 the
        // first one stays until the end.
        _phase += dt * _frequency;
        if (_phase >= 1.0f) {
            _phase -= std::floor(_phase);
            auto next = [this] {
                _random ^= _random << 13;
                _random ^= _random >> 17;
                _random ^= _random << 5;
                // 24 random bits over 2^23, less 1, give a value from -1 up to but not including
                // 1.
                return static_cast<float>(_random >> 8) / static_cast<float>(1u << 23) - 1.0f;
            };
            // Linear fade: amplitude 0.2 with half the duration left gives at most 0.1 per axis.
            const float strength = _amplitude * (_duration > 0 ? _left / _duration : 0.0f);
            _offset = Vector3(next(), next(), 0.0f) * strength;
        }
    }
    t.SetLocalPosition(rest + _offset);
    _written = t.LocalPosition();
}

}  // namespace engine
