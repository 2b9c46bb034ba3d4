/*
 * Finds the nearest available enemy or chest and decides whether it displaces the current target.
 * OnUpdate searches first, which stores the range, then hands the candidate to CheckTargetChange,
 * whose validity test measures the old target against that stored range. The target is written
 * before the event goes out, so a listener that reads Target sees the new one.
 */
#include "game/Battle/Player/EnemyFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/BattleGlobals.h"

namespace game {

EnemyFinder::EnemyFinder(BattleGlobals& battleGlobals, EnemiesContainer& unitModule)
    : _battleGlobals(battleGlobals), _unitModule(unitModule) {}

float EnemyFinder::MinimumMinRange() const {
    return _battleGlobals.minimumMinAttackRange;
}

float EnemyFinder::UpdateInterval() const {
    return _battleGlobals.updateTargetInterval;
}

float EnemyFinder::MinRange() const {
    return std::max(_battleGlobals.minimumMinAttackRange, minRangeGetter ? minRangeGetter() : 0.0f);
}

Unit* EnemyFinder::FindTarget(const engine::Vector3& centerPosition, float range, bool saveRange) {
    if (saveRange) _lastRange = range;
    return _unitModule.TryGetNearestAvailableEnemyOrChestInRangeAtPoint(centerPosition, MinRange(), range);
}

void EnemyFinder::CheckTargetChange(const engine::Vector3& centerPoint, Unit* newTarget) {
    Unit* current = _target.Get();
    if (current == newTarget) return;
    const double now = engine::Time::TimeSinceStart();
    // The interval runs from the last change and also holds back a null candidate. With an
    // interval of 0.5 and a change at 10.0, a valid target is kept at 10.5 and can be replaced at
    // 10.6.
    if (current && current->IsAlive() && TargetCorrect(centerPoint, *current) &&
        !(now - _lastTimeTargetUpdated > _battleGlobals.updateTargetInterval))
        return;
    _lastTimeTargetUpdated = now;
    _target = newTarget;
    OnTargetChanged.Invoke(newTarget);
}

void EnemyFinder::OnUpdate(const engine::Vector3& centerPoint, float range) {
    CheckTargetChange(centerPoint, FindTarget(centerPoint, range, true));
}

bool EnemyFinder::TargetCorrect(const engine::Vector3& centerPosition, const Unit& target) const {
    const engine::Vector3 position = target.GetTransform().Position();
    const float dx = position.x - centerPosition.x;
    const float dz = position.z - centerPosition.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // The unit's size widens only the far edge: with a saved range of 10 and a size of 1, a
    // distance of 10.5 still passes.
    return distance > MinRange() && distance < _lastRange + target.Size();
}

}  // namespace game
