#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Event.h"

namespace game {

// A slowly turning ring on the ground sized to the unit's main-weapon attack distance; for the
// player's battle unit it takes another colour while a target is set.
class RangeVisualizer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RangeVisualizer";
    // Ring distance of a unit without a main weapon.
    static constexpr float DefaultDistance = 2.5f;

    engine::Ref<Unit> _unit;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Color _hasTargetColor = engine::Color::White();

    void UpdateRangeView();
    void UpdateColor(Unit* target);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_unit", _unit);
        v("_sprite", _sprite);
        v("_hasTargetColor", _hasTargetColor);
    }

private:
    engine::Vector3 ScaleForDistance() const;

    static constexpr float _rotateSpeed = 10;  // degrees per second
    float _angle = 0;
    engine::Color _baseColor = engine::Color::White();
    engine::Vector3 lastScale{0, 0, 0};
    Event<Unit*>::Subscription _targetChanged;
};

}  // namespace game
