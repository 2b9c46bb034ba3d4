/*
 * Remembers which units the hub has hit and skips them until their records expire. TryDamageUnit
 * adds a record after a hit, and LateUpdate removes the ones that Keeps rejects, which lets those
 * units be hit again. A positive override damage replaces the weapon's amount in GetDamage.
 */
#include "game/Battle/DamageAreas/WeaponDamageAreaWithHitCheck.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void WeaponDamageAreaWithHitCheck::HardOverrideParameters(float overrideDamage, float overrideSize) {
    _overrideDamage = overrideDamage;
    if (overrideSize > 0) {
        for (DamageArea* area : Areas()) area->SetSize(overrideSize);
    }
}

float WeaponDamageAreaWithHitCheck::GetDamage(bool& crit) {
    // An override of 0 or less means none. With one set, the base is not called, so the critical
    // accumulator stands still.
    if (_overrideDamage > 0) {
        crit = false;
        return _overrideDamage;
    }
    return WeaponDamageAreaHub::GetDamage(crit);
}

bool WeaponDamageAreaWithHitCheck::HasRecord(const Unit& unit) const {
    return std::any_of(_damagedUnits.begin(), _damagedUnits.end(),
                       [&](const DamagedEnemy& record) { return record.Unit.Get() == &unit; });
}

bool WeaponDamageAreaWithHitCheck::TryDamageUnit(Unit& unit, DamageArea& area, const engine::Vector3& pos) {
    // Unlike the base, this returns true only for a real hit.
    if (HasRecord(unit) || !unit.IsAlive() || !area.IsInArea(pos, 1)) return false;
    DamageUnit(unit);
    _damagedUnits.push_back({static_cast<float>(engine::Time::TimeSinceStart()), engine::Ref<Unit>(&unit)});
    return true;
}

bool WeaponDamageAreaWithHitCheck::InAnyArea(Unit& unit) const {
    const engine::Vector3 pos = unit.GetTransform().Position();
    return std::any_of(Areas().begin(), Areas().end(),
                       [&](DamageArea* area) { return area->IsInArea(pos, 1); });
}

bool WeaponDamageAreaWithHitCheck::Keeps(const DamagedEnemy& record, float now) const {
    Unit* unit = record.Unit.Get();
    const bool alive = unit && unit->IsAlive();
    // With a delay of 0.25, a hit at 10.0 is still held at 10.2 and released at 10.25.
    const bool inDelay = now - record.TimeStamp < _delayBetweenAttacksTaken;
    switch (_checkType) {
        case CheckType::ByTime:
            return alive && inDelay;
        case CheckType::ByAreaCollision:
            return alive && InAnyArea(*unit);
        case CheckType::ByTimeAndAreaCollision:
            // Both conditions must hold to keep the record, so leaving the areas frees the unit
            // even within the delay.
            return alive && InAnyArea(*unit) && inDelay;
    }
    return alive;
}

void WeaponDamageAreaWithHitCheck::LateUpdate() {
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    // Bounds are refreshed before the erase, whose rules may test unit positions against these
    // areas.
    for (DamageArea* area : Areas()) area->UpdateBounds();
    std::erase_if(_damagedUnits, [&](const DamagedEnemy& record) { return !Keeps(record, now); });
}

}  // namespace game
