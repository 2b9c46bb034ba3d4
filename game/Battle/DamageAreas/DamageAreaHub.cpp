/*
 * Deals periodic damage or healing to units standing in the hub's areas. Each frame feeds a timer,
 * and when it runs over, the area bounds are refreshed and the chosen unit lists and the player
 * are walked. Each unit is tested against the areas in turn until it dies or they run out.
 * Subclasses change the timing, the area test or the hit through the virtual methods.
 */
#include "game/Battle/DamageAreas/DamageAreaHub.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

void DamageAreaHub::Awake() {
    _areas.clear();
    // The areas are gathered once as raw pointers, so children added later take no part, and the
    // collected ones must outlive the hub's ticks.
    GetObject().GetComponentsInChildren<DamageArea>(_areas, false);
}

void DamageAreaHub::CheckAttack() {
    Timer += static_cast<float>(engine::Time::DeltaTime());
    // At 2 attacks per second a tick comes once more than 0.5 seconds have passed. The rest is
    // dropped by the reset, so there is at most one tick per frame.
    if (Timer > 1 / _attacksPerSecond) {
        Timer = 0;
        DamageEverythingPossible();
    }
}

bool DamageAreaHub::Lists(Faction faction) const {
    return std::find(_canDamageFactions.begin(), _canDamageFactions.end(), faction) !=
           _canDamageFactions.end();
}

void DamageAreaHub::DamageEverythingPossible() {
    if (!_enemiesContainer) return;
    for (DamageArea* area : _areas) area->UpdateBounds();
    if (_canDamageEnemy || Lists(Faction::Enemy)) DamageList(_enemiesContainer->GetAvailableEnemies());
    if (Lists(Faction::Allies)) DamageList(_enemiesContainer->GetAvailableAllies());
    // Both neutral factions and the flag lead to the same chest list, joined in one condition so
    // that a chest is not walked twice per tick.
    if (_canDamageOthers || Lists(Faction::Neutral1) || Lists(Faction::Neutral2))
        DamageList(_enemiesContainer->GetAvailableChests());
    if ((_canDamagePlayer || Lists(Faction::Player)) && Player) {
        if (auto* player = Player->GetValue<Unit>()) DamageAt(*player, player->GetTransform().Position());
    }
}

void DamageAreaHub::DamageList(std::span<IEnemy* const> list) {
    // A hit may kill and so change the list: walk a snapshot.
    _snapshot.assign(list.begin(), list.end());
    for (auto it = _snapshot.rbegin(); it != _snapshot.rend(); ++it) {
        // The reference can come back empty, or the unit can be dead, because of an earlier hit in
        // this same walk.
        Unit* unit = it->Get();
        if (!unit || !unit->IsAlive()) continue;
        DamageAt(*unit, unit->GetTransform().Position());
    }
}

// Overlapping areas add up: a unit inside two of them takes 5 damage twice, 10 in all, from one
// tick.
void DamageAreaHub::DamageAt(Unit& unit, const engine::Vector3& pos) {
    for (DamageArea* area : _areas) {
        if (!TryDamageUnit(unit, *area, pos)) break;
    }
}

bool DamageAreaHub::IsInArea(DamageArea& area, const engine::Vector3& pos) {
    return area.GetObject().ActiveInHierarchy() && area.IsInArea(pos, 1);
}

bool DamageAreaHub::TryDamageUnit(Unit& unit, DamageArea& area, const engine::Vector3& pos) {
    if (!unit.IsAlive()) return false;
    // Being outside this area still returns true, so the walk goes on to the next one; only a dead
    // unit ends it.
    if (!IsInArea(area, pos)) return true;
    float d = static_cast<float>(_damage);
    if (scaleDamageByAWB && Player) {
        if (auto* player = Player->GetValue<IPlayer>())
            player->ParamsModifier().ProcessParam(ParamType::Damage, d, false, nullptr, EquipType::None);
    }
    // The sign decides: 5 hurts for 5, -5 heals for 5, and 0 does neither but still raises the
    // event below.
    if (d > 0) {
        unit.GetDamage(d, 0, _isCritical, DamageType::Acide, DamageAreaHubSourceName, DamageAreaHubSourceName,
                       nullptr, engine::Ref<Unit>(), EquipType::None);
    } else if (d < 0) {
        unit.Health()->SetHeal(-d, false);
    }
    InvokeOnDealDamage(unit, d);
    return true;
}

void DamageAreaHub::InvokeOnDealDamage(Unit& unit, float damage) {
    OnDealDamage.Invoke(unit, damage);
}

}  // namespace game
