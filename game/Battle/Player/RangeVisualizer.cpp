/*
 * Keeps a ring's scale matched to a unit's reach and its colour to whether the unit has a target.
 * The reach is polled in Update and applied only when it differs from the last scale, while the
 * colour is pushed by an event subscribed in Start and released in OnDestroy. Awake has to take
 * the base colour before a target event recolours the sprite.
 */
#include "game/Battle/Player/RangeVisualizer.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

void RangeVisualizer::Awake() {
    if (engine::SpriteRenderer* sprite = _sprite.Get()) _baseColor = sprite->GetColor();
}

void RangeVisualizer::Start() {
    if (auto* player = dynamic_cast<PlayerCore*>(_unit.Get())) {
        _targetChanged = player->OnTargetChanged.Subscribe([this](Unit* target) { UpdateColor(target); });
    }
    UpdateRangeView();
}

engine::Vector3 RangeVisualizer::ScaleForDistance() const {
    Unit* unit = _unit.Get();
    // Returning the last scale makes the comparison in Update find no change, so the ring keeps
    // its size once the unit is gone.
    if (!unit) return lastScale;
    Weapon* weapon = unit->MainWeapon();
    const float distance = weapon ? weapon->AttackDistance() : DefaultDistance;
    // The ring is a child of the unit: undo the unit's own scale so the ring shows world distance.
    const float unitScale = unit->GetTransform().LocalScale().x;
    // A distance of 6 on a unit scaled by 1.5 gives 4, which the parent's scale brings back to 6.
    return engine::Vector3(distance, distance, distance) / unitScale;
}

void RangeVisualizer::UpdateRangeView() {
    lastScale = ScaleForDistance();
    GetTransform().SetLocalScale(lastScale);
}

void RangeVisualizer::UpdateColor(Unit* target) {
    if (engine::SpriteRenderer* sprite = _sprite.Get())
        sprite->SetColor(target ? _hasTargetColor : _baseColor);
}

void RangeVisualizer::Update() {
    _angle += _rotateSpeed * static_cast<float>(engine::Time::DeltaTime());
    GetTransform().SetEulerAngles(engine::Vector3(90, _angle, 0));
    if (ScaleForDistance() != lastScale) UpdateRangeView();
}

void RangeVisualizer::OnDestroy() {
    _targetChanged.Dispose();
}

}  // namespace game
