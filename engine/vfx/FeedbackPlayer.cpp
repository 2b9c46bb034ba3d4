/*
 * Plays a list of feedbacks against one clock, with a parallel list of running states that shares
 * its indices. PlayFeedbacks resets the clock and the states, Advance starts, moves and ends each
 * feedback by its own delay and duration, and Restore puts a punched value back. Camera shakes are
 * handed over to the shakers and not followed further.
 */
#include "engine/vfx/FeedbackPlayer.h"

#include "engine/vfx/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Reads the local value a punch of this kind moves; WriteValue is its counterpart. A camera shake
// has no such value, so it reads as zero and writes nothing.
Vector3 ReadValue(const Transform& t, FeedbackKind kind) {
    switch (kind) {
        case FeedbackKind::PunchPosition:
            return t.LocalPosition();
        case FeedbackKind::PunchScale:
            return t.LocalScale();
        case FeedbackKind::PunchRotation:
            return t.LocalEulerAngles();
        case FeedbackKind::CameraShake:
            break;
    }
    return Vector3(0.0f);
}

void WriteValue(Transform& t, FeedbackKind kind, const Vector3& value) {
    switch (kind) {
        case FeedbackKind::PunchPosition:
            t.SetLocalPosition(value);
            break;
        case FeedbackKind::PunchScale:
            t.SetLocalScale(value);
            break;
        case FeedbackKind::PunchRotation:
            t.SetLocalRotation(Euler(value));
            break;
        case FeedbackKind::CameraShake:
            break;
    }
}

bool Same(const Vector3& a, const Vector3& b) {
    return glm::length(a - b) < 1e-4f;
}

}  // namespace

void FeedbackPlayer::PlayFeedbacks() {
    // Old punches must be undone before new ones start, or a half-swung value would be taken as
    // the new base.
    StopFeedbacks();
    _running.assign(_feedbacks.size(), Running{});
    for (std::size_t i = 0; i < _feedbacks.size(); ++i)
        _running[i].target = _feedbacks[i].target ? _feedbacks[i].target : Ref<Transform>(GetTransform());
    _time = 0;
    _playing = true;
    // Feedbacks without a delay take effect within this call, not at the next Update. An empty
    // list also ends here, so IsPlaying is false again at once.
    Advance(0);
}

void FeedbackPlayer::Restore(std::size_t index) {
    Running& running = _running[index];
    Transform* target = running.target.Get();
    const FeedbackKind kind = _feedbacks[index].kind;
    // A shake that has begun runs on in the shakers even when the player stops.
    if (!running.started || !target || kind == FeedbackKind::CameraShake) return;
    // Put back only what the punch itself wrote: a value set by other code meanwhile stays.
    if (Same(ReadValue(*target, kind), running.written)) WriteValue(*target, kind, running.base);
    running.started = false;
}

void FeedbackPlayer::StopFeedbacks() {
    // The list can be edited through Feedbacks() during play, so both lengths bound the loop.
    for (std::size_t i = 0; i < _running.size() && i < _feedbacks.size(); ++i) Restore(i);
    _running.clear();
    _playing = false;
}

void FeedbackPlayer::Advance(float deltaTime) {
    if (!_playing) return;
    _time += std::max(0.0f, deltaTime);
    bool anyLeft = false;
    for (std::size_t i = 0; i < _feedbacks.size() && i < _running.size(); ++i) {
        const Feedback& f = _feedbacks[i];
        Running& running = _running[i];
        const float local = _time - f.delay;
        if (local < 0) {
            anyLeft = true;
            continue;
        }
        if (f.kind == FeedbackKind::CameraShake) {
            if (!running.started) {
                CameraShaker::ShakeAll(f.duration, f.amount.x, f.frequency);
                running.started = true;
            }
            // Does not set anyLeft: the player may finish while the cameras are still shaking.
            continue;
        }
        Transform* target = running.target.Get();
        if (!target) continue;
        if (local >= f.duration) {
            Restore(i);
            continue;
        }
        if (!running.started) {
            // Read when the punch starts, not when play was called, so changes made during the
            // delay are kept.
            running.base = ReadValue(*target, f.kind);
            running.started = true;
        } else if (!Same(ReadValue(*target, f.kind), running.written)) {
            // Other code has changed the value since the last write, so the swing goes on around
            // the new value and ends there.
            running.base = ReadValue(*target, f.kind);
        }
        // A damped swing: full amount at the start, none at the end.
        const float fade = 1.0f - local / f.duration;
        // With amount 0.2, duration 0.3 and frequency 10, the offset is 0.2 at 0 s, about -0.167
        // at 0.05 s and about 0.133 at 0.1 s.
        const Vector3 value = running.base + f.amount * (fade * std::cos(2.0f * kPi * f.frequency * local));
        WriteValue(*target, f.kind, value);
        // Read back instead of storing `value`: angles can return from the rotation in another
        // form, which the next comparison would take for a change by other code.
        running.written = ReadValue(*target, f.kind);
        anyLeft = true;
    }
    if (!anyLeft) {
        _running.clear();
        _playing = false;
    }
}

void FeedbackPlayer::Update() {
    Advance(static_cast<float>(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

}  // namespace engine
