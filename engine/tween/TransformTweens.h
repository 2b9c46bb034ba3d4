#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

// Tweens of transforms and rect transforms. Each is tagged with its transform (TweenSystem::Kill(&t)
// stops them) and stops touching it once the transform is destroyed (a tween not nested in a sequence
// is then killed). Every factory throws InvalidOperationException when no tween system exists.
namespace engine {

class Transform;
class RectTransform;

// --- Scale (local).
Tween TweenScale(Transform& transform, Vector3 end, float duration);
Tween TweenScale(Transform& transform, float end, float duration);
Tween TweenScaleX(Transform& transform, float end, float duration);
Tween TweenScaleY(Transform& transform, float end, float duration);
Tween TweenScaleZ(Transform& transform, float end, float duration);

// --- Position, in world space or relative to the parent.
Tween TweenMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween TweenMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween TweenMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween TweenMoveZ(Transform& transform, float end, float duration, bool snapping = false);
Tween TweenLocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween TweenLocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween TweenLocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween TweenLocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);

// --- Rotation to Euler angles (degrees).
Tween TweenRotate(Transform& transform, Vector3 endDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& transform, Vector3 endDegrees, float duration,
                       RotateMode mode = RotateMode::Fast);
Tween TweenRotateQuaternion(Transform& transform, Quaternion end, float duration);
Tween TweenLocalRotateQuaternion(Transform& transform, Quaternion end, float duration);

// --- Rect transforms.
Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
Tween TweenAnchorPosX(RectTransform& rect, float end, float duration, bool snapping = false);
Tween TweenAnchorPosY(RectTransform& rect, float end, float duration, bool snapping = false);
Tween TweenAnchorMin(RectTransform& rect, Vector2 end, float duration);
Tween TweenAnchorMax(RectTransform& rect, Vector2 end, float duration);
Tween TweenPivot(RectTransform& rect, Vector2 end, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping = false);

// --- Punches: a swing toward the start value plus `punch` and back, `vibrato` times, dying out;
// `elasticity` (0..1) is how far it swings past the start on the way back. Ends at the start value.
Tween TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween TweenPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1, bool snapping = false);
Tween TweenPunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato = 10,
                          float elasticity = 1, bool snapping = false);

// --- Shakes: `vibrato` random offsets of up to `strength` per axis, each turned from the way back by
// up to `randomness` degrees (0..180), shrinking to nothing with `fadeOut`. Ends at the start value.
// Drawn from engine::Random.
Tween TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween TweenShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
Tween TweenShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween TweenShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);

// --- Jumps: straight to `end` while hopping `jumps` times `power` high on the y axis.
Tween TweenJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                bool snapping = false);
Tween TweenLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                     bool snapping = false);

}  // namespace engine
