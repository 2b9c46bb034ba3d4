/*
 * Runs one floating text from Setup to its callback. Setup stores the data, then places, fills,
 * animates and enables the object; LateUpdate turns it with the camera and counts its time down,
 * and End hides it and runs the callback, after which it can be set up again. The lifetime counter
 * and not the tween decides when it ends, which lets UpdateCount prolong it.
 */
#include "game/Battle/VFX/WorldIndication/WorldNotificationObj.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/vfx/FollowTarget.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {
namespace {

// The camera's heading (degrees about the vertical axis). Every shown notification asks it each frame
// of a camera that seldom turns: the angles of the last rotation asked are kept.
float CameraHeading(const engine::Transform& camera) {
    // The starting pair already matches, the identity rotation with its own heading, so the cache
    // is valid before the first change. Being thread-local, it needs no lock.
    thread_local engine::Quaternion lastRotation{1, 0, 0, 0};
    thread_local float lastHeading = engine::ToEulerAngles(lastRotation).y;
    const engine::Quaternion rotation = camera.Rotation();
    // Compared bit for bit: a signed zero may turn the angles.
    if (std::memcmp(&rotation, &lastRotation, sizeof rotation) != 0) {
        lastRotation = rotation;
        lastHeading = engine::ToEulerAngles(rotation).y;
    }
    return lastHeading;
}

// The turn of a notification about the vertical axis by `degrees`: every shown one asks it each frame,
// and they share the heading, so the turn of the last angle asked is kept.
engine::Quaternion TurnAboutVertical(float degrees) {
    // Starts as the turn by 0 degrees, so the pair agrees from the first call.
    thread_local float lastDegrees = 0;
    thread_local engine::Quaternion lastTurn = engine::Euler(0, 0, 0);
    if (std::memcmp(&degrees, &lastDegrees, sizeof degrees) != 0) {
        lastDegrees = degrees;
        lastTurn = engine::Euler(0, degrees, 0);
    }
    return lastTurn;
}

}  // namespace

void WorldNotificationObj::Awake() {
    if (engine::Camera* camera = engine::Camera::Main()) _cameraTransform = camera->GetTransform();
}

void WorldNotificationObj::Setup(SetupData data) {
    _currData = std::move(data);
    // The tweens of an earlier use may still be running on this object and would compete with the
    // new ones for its position and scale.
    _sequence.Kill();
    // With the owner gone nothing is placed or animated; the callback runs at once, so a pooled
    // notification still gets back to its pool.
    if (!_currData.Owner.IsAlive()) {
        if (_currData.Callback) _currData.Callback();
        return;
    }
    // The extra frame makes up for the time a LateUpdate in this same frame takes off: a duration
    // of 1 at 0.02 per frame starts at 1.02 and is 1 after it.
    _remainingLifetime = _currData.Settings.duration + static_cast<float>(engine::Time::DeltaTime());
    SetPosition();
    SetContent();
    Animate();
    Enable();
}

void WorldNotificationObj::UpdateCount(float toAddCount) {
    if (_currData.Count) *_currData.Count += toAddCount;
    // Only a number close to its end is prolonged. With an extension of 0.5, a remaining 0.2
    // becomes 0.7 plus the frame time, while a remaining 0.6 stays as it is.
    if (_remainingLifetime < _currData.Settings.lifetimeExtension) {
        _remainingLifetime +=
            _currData.Settings.lifetimeExtension + static_cast<float>(engine::Time::DeltaTime());
    }
    SetContent();
}

void WorldNotificationObj::SetPosition() {
    if (engine::Transform* owner = _currData.Owner.Get()) {
        GetTransform().SetPosition(owner->Position() + _currData.Settings.startOffset);
    }
}

// Rebuilds the whole text from the stored data, so the count has to be changed before this is
// called. Without a count only the prefix and postfix are shown.
void WorldNotificationObj::SetContent() {
    _textBuffer.clear();
    _textBuffer += _currData.Prefix;
    if (_currData.Count) {
        FormatExtensions::AppendPrettified(_textBuffer, *_currData.Count, false, false, _currData.RoundValue);
    }
    _textBuffer += _currData.Postfix;
    if (engine::TextRenderer* text = _text.Get()) text->SetText(_textBuffer);

    engine::SpriteRenderer* img = _img.Get();
    if (!img) return;
    if (!_currData.Sprite) {
        img->GetObject().SetActive(false);
        return;
    }
    img->SetSprite(_currData.Sprite->name);
    // The picture keeps its proportions at a length of 1.
    const engine::Vector2 size = _currData.Sprite->rect.Size();
    // A sprite of 3 by 4 has length 5 and gets the scale (0.6, 0.8). An empty rectangle gets scale
    // 0 instead of a division by zero.
    const float length = std::sqrt(size.x * size.x + size.y * size.y);
    const engine::Vector2 unit = length > 0 ? size / length : engine::Vector2(0, 0);
    img->GetTransform().SetLocalScale(engine::Vector3(unit.x, unit.y, 1));
}

void WorldNotificationObj::Animate() {
    const WorldNotificationSettings& s = _currData.Settings;
    // A reused object still has the scale its last tween left, and the new tween has to start from
    // 1.
    GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    const float shiftX = engine::Random::Range(-s.positionRandomShiftX, s.positionRandomShiftX);
    const float shiftZ = engine::Random::Range(-s.positionRandomShiftZ, s.positionRandomShiftZ);
    // With a start offset of 2 up, a move distance of 1 and an X shift limit of 0.5, the number
    // ends 3 above the owner and at most 0.5 to either side.
    const engine::Vector3 endOffset =
        s.startOffset + engine::Vector3(0, s.moveDistance, 0) + engine::Vector3(shiftX, 0, shiftZ);
    _sequence = engine::Sequence::Create(this);
    engine::Tween scale = engine::TweenScale(GetTransform(), s.scale, s.duration);
    scale.SetEase(s.scaleEase);
    // A follower takes over the position and gets the end offset straight away, so only the scale
    // is tweened.
    if (engine::FollowTarget* follow = _followTarget.Get()) {
        _sequence.Append(scale);
        follow->SetTarget(_currData.Owner.Get());
        follow->SetOffset(endOffset);
        return;
    }
    // The owner must be alive here; Setup checks that before it calls Animate.
    engine::Transform* owner = _currData.Owner.Get();
    // The end point is worked out once from the owner's present position, so on this path the
    // number does not follow a unit that moves on.
    engine::Tween move = engine::TweenMove(GetTransform(), owner->Position() + endOffset, s.duration);
    move.SetEase(s.moveEase);
    _sequence.Append(move).Join(scale);
}

void WorldNotificationObj::Enable() {
    _maybeShown = true;
    if (engine::Renderer* text = _meshRenderer.Get()) text->SetEnabled(true);
    if (engine::TextRenderer* text = _text.Get()) text->SetEnabled(true);
    if (engine::SpriteRenderer* img = _img.Get()) img->GetObject().SetActive(_currData.Sprite != nullptr);
    if (engine::FollowTarget* follow = _followTarget.Get()) follow->SetEnabled(true);
}

// Hides the parts but leaves the object active and the sequence alone; the next Setup or OnDestroy
// kills that.
void WorldNotificationObj::Disable() {
    _maybeShown = false;
    if (engine::Renderer* text = _meshRenderer.Get()) text->SetEnabled(false);
    if (engine::TextRenderer* text = _text.Get()) text->SetEnabled(false);
    if (engine::SpriteRenderer* img = _img.Get()) img->GetObject().SetActive(false);
    if (engine::FollowTarget* follow = _followTarget.Get()) follow->SetEnabled(false);
}

const std::string& WorldNotificationObj::Text() const {
    return _textBuffer;
}

bool WorldNotificationObj::IsShown() const {
    const engine::Renderer* renderer = _meshRenderer.Get();
    // The text renderer answers when no mesh renderer is set; with neither, the notification
    // counts as hidden.
    if (!renderer) renderer = _text.Get();
    return renderer && renderer->Enabled();
}

void WorldNotificationObj::LateUpdate() {
    // A pooled notification waits hidden: once seen hidden, its renderers are not read again until
    // it is enabled.
    if (!_maybeShown) return;
    if (!IsShown()) {
        _maybeShown = false;
        return;
    }
    if (engine::Transform* camera = _cameraTransform.Get()) {
        // A camera heading of 30 degrees gives a turn of -15.
        _rotationY = CameraHeading(*camera) - OffsetRotationY;
        GetTransform().SetRotation(TurnAboutVertical(_rotationY));
    }
    _remainingLifetime -= static_cast<float>(engine::Time::DeltaTime());
    if (_remainingLifetime <= 0) End();
}

void WorldNotificationObj::End() {
    Disable();
    // Taken out first: the callback may hand this notification straight to a new owner.
    std::function<void()> callback = std::exchange(_currData.Callback, nullptr);
    if (callback) callback();
}

void WorldNotificationObj::OnDestroy() {
    // The sequence works on this object's transform, so it must not outlive the object.
    _sequence.Kill();
}

}  // namespace game
