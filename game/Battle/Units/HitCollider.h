#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class AttackLayers;
class Unit;

// Marks the object that carries a unit's hit collider: when created it puts its object on the physics
// layer of the owning unit's faction.
class HitCollider : public engine::Component, public engine::Injectable<HitCollider> {
public:
    static constexpr std::string_view TypeName = "HitCollider";

    game::Unit* Unit() const { return _unit.Get(); }
    // For colliders built in code; content sets the field.
    void SetUnit(game::Unit* unit) { _unit = unit; }

    void Inject(AttackLayers& attackLayers) { _attackLayers = &attackLayers; }
    // Throws ArgumentOutOfRangeException for a faction outside the five.
    void Awake() override;

    template <class V>
    void Visit(V& v) {
        v("_unit", _unit);
    }

private:
    engine::Ref<game::Unit> _unit;
    AttackLayers* _attackLayers = nullptr;
};

}  // namespace game
