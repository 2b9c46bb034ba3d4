/*
 * Places a marker on the bar and keeps its look in step with CanCollect and IsCollected, which
 * derived classes supply. Both SetUp forms end up in SetVisible, which stops the old animation,
 * switches the looks, moves the one reward view under the look shown and restarts the shake if the
 * reward is collectable.
 */
#include "game/Meta/SevenDaysEventQuest/UI/RewardPoint.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void RewardPoint::SetUp(const ResourceData& resourceData, float currentProgress, float totalProgress) {
    SetUp(resourceData);
    float x = totalProgress > 0.0f ? currentProgress / totalProgress : 0.0f;
    // The tolerance absorbs rounding in the division: with the default delta a share of 1 becomes
    // 1.15, while 0.5 stays as it is.
    if (std::abs(x - 1.0f) <= 0.01f) x += _lastPointDelta;
    _anchorX = x;
    if (engine::RectTransform* rect = GetObject().GetRectTransform()) {
        // Equal min and max anchors pin the marker to a single point of its parent, so it keeps
        // its share when the bar's width changes.
        rect->SetAnchorMin(engine::Vector2(x, 0.5f));
        rect->SetAnchorMax(engine::Vector2(x, 0.5f));
        rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
}

void RewardPoint::SetUp(const ResourceData& resourceData) {
    if (BundleRewardView* view = _view.Get()) view->SetUp(resourceData, !CanCollect());
    SetVisible();
}

void RewardPoint::SetVisible() {
    _anim.Complete();
    _anim.Kill();
    const bool collectable = CanCollect();
    const bool collected = IsCollected();
    if (engine::SceneObject* look = _default.Get()) look->SetActive(!collectable && !collected);
    if (engine::SceneObject* look = _canCollect.Get()) look->SetActive(collectable);
    if (engine::SceneObject* look = _collected.Get()) look->SetActive(collected);
    ResetCollectLook();
    // The single view must sit under an active look or it would be hidden with its parent. If both
    // states hold, the collectable look gets it.
    engine::SceneObject* shown = collectable ? _canCollect.Get()
                                 : collected ? _collected.Get()
                                             : _default.Get();
    if (BundleRewardView* view = _view.Get(); view && shown) {
        view->GetObject().GetTransform().SetParent(&shown->GetTransform(), false);
        view->GetObject().GetTransform().SetSiblingIndex(0);
    }
    if (collectable) ShakeCollectState();
}

void RewardPoint::ResetCollectLook() {
    if (engine::SceneObject* look = _canCollect.Get()) {
        look->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        look->GetTransform().SetLocalPosition(engine::Vector3(0.0f));
    }
}

void RewardPoint::ShakeCollectState() {
    if (!_useAnim) return;
    // Starting again from the rest pose keeps a half-played tilt or jump from carrying over into
    // the new loop.
    _anim.Kill();
    ResetCollectLook();
    engine::SceneObject* look = _canCollect.Get();
    if (!look) return;
    engine::Transform& transform = look->GetTransform();
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenShakeRotation(transform, _chestShakeDuration,
                                               engine::Vector3(0, 0, _chestShakeStrength), _shakeVibration,
                                               _shakeRandomness, true));
    // The jump runs alongside the shake and the pause follows: by default 0.5 s of motion, then
    // 0.5 s of rest.
    sequence.Join(engine::TweenLocalJump(transform, engine::Vector3(0.0f), _shakeJumpPower, _numJumps,
                                         _chestJumpDuration));
    sequence.AppendInterval(_shakeInterval);
    sequence.SetLoops(-1).SetLink(GetObject());
    _anim = sequence;
}

}  // namespace game
