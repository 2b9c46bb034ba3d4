#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Event.h"

namespace game {

// A turning marker under the player's current target, sized to the target, with the two accuracy
// markers shown exactly while there is a target.
class TargetVisualizer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TargetVisualizer";

    engine::Ref<PlayerCore> _player;
    engine::Ref<engine::Transform> _targetMarker;
    engine::Ref<engine::Transform> _accyracyMarkerLeft;
    engine::Ref<engine::Transform> _accyracyMarkerRight;

    void SetTarget(Unit* target);
    bool HasTarget() const { return _target.IsAlive(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_player", _player);
        v("_targetMarker", _targetMarker);
        v("_accyracyMarkerLeft", _accyracyMarkerLeft);
        v("_accyracyMarkerRight", _accyracyMarkerRight);
    }

private:
    void ShowMarkers(bool shown);

    static constexpr float _rotateSpeed = 20;  // degrees per second
    float _angle = 0;
    float _targetMarkerHeight = 0;
    engine::Ref<Unit> _target;
    Event<Unit*>::Subscription _targetChanged;
};

}  // namespace game
