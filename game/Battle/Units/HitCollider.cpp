/*
 * On waking, moves its object to the layer of its unit's faction, or leaves it when unit or layers
 * are unset.
 */
#include "game/Battle/Units/HitCollider.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void HitCollider::Awake() {
    game::Unit* unit = _unit.Get();
    if (!unit || !_attackLayers) return;
    GetObject().SetLayer(_attackLayers->GetLayerForFaction(unit->Faction()));
}

}  // namespace game
