/*
 * Follows the player's target with a marker, driven by two paths that share _target. The target
 * event calls SetTarget, which shows or hides the markers and sizes the main one; LateUpdate then
 * moves and turns it. The subscription lives from OnEnable to OnDisable, so target changes while
 * disabled are not received.
 */
#include "game/Battle/Player/TargetVisualizer.h"

#include "engine/core/Time.h"
#include "engine/math/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void TargetVisualizer::Awake() {
    // The height is read once, before LateUpdate first moves the marker; later only x and z follow
    // the target, so the marker stays level when the target rises.
    if (engine::Transform* marker = _targetMarker.Get()) _targetMarkerHeight = marker->Position().y;
}

void TargetVisualizer::OnEnable() {
    if (PlayerCore* player = _player.Get()) {
        _targetChanged = player->OnTargetChanged.Subscribe([this](Unit* target) { SetTarget(target); });
    }
}

void TargetVisualizer::OnDisable() {
    _targetChanged.Dispose();
}

void TargetVisualizer::SetTarget(Unit* target) {
    _target = target;
    // Comes before the null check so that clearing the target also hides the markers.
    ShowMarkers(target != nullptr);
    if (!target) return;
    if (engine::Transform* marker = _targetMarker.Get()) {
        const float size = target->Size();
        marker->SetLocalScale(engine::Vector3(size, size, size));
    }
}

void TargetVisualizer::ShowMarkers(bool shown) {
    for (const engine::Ref<engine::Transform>& marker :
         {_targetMarker, _accyracyMarkerLeft, _accyracyMarkerRight}) {
        if (engine::Transform* t = marker.Get()) t->GetObject().SetActive(shown);
    }
}

void TargetVisualizer::LateUpdate() {
    Unit* target = _target.Get();
    engine::Transform* marker = _targetMarker.Get();
    if (!target || !marker) return;
    const engine::Vector3 at = target->GetTransform().Position();
    marker->SetPosition(engine::Vector3(at.x, _targetMarkerHeight, at.z));
    _angle += _rotateSpeed * static_cast<float>(engine::Time::DeltaTime());
    marker->SetEulerAngles(engine::Vector3(90, _angle, 0));
}

}  // namespace game
