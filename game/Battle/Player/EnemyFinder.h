#pragma once

#include <functional>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Utils/Event.h"

namespace game {

class BattleGlobals;
class EnemiesContainer;
class Unit;

// Chooses and keeps the battle player's target. A valid target yields to a nearer candidate at most once
// per the globals' updateTargetInterval; a dead one or one out of range is replaced at once. One per
// battle scene scope. Main thread only.
class EnemyFinder {
public:
    using Dependencies = engine::TypeList<BattleGlobals&, EnemiesContainer&>;
    EnemyFinder(BattleGlobals& battleGlobals, EnemiesContainer& unitModule);

    // The nearest available enemy or chest farther than the minimum range and within `range` (plus its
    // size) of `centerPosition` on the ground plane; null when none. With `saveRange`, `range` becomes
    // the range that TargetCorrect measures against.
    Unit* FindTarget(const engine::Vector3& centerPosition, float range, bool saveRange);
    // Keeps or replaces Target with `newTarget`, raising OnTargetChanged when it changes.
    void CheckTargetChange(const engine::Vector3& centerPoint, Unit* newTarget);
    void OnUpdate(const engine::Vector3& centerPoint, float range);
    // Strictly farther than the minimum range and strictly nearer than the saved range plus its size.
    bool TargetCorrect(const engine::Vector3& centerPosition, const Unit& target) const;

    float MinimumMinRange() const;
    float UpdateInterval() const;
    // The current target; null when none or when it was destroyed.
    Unit* Target() const { return _target.Get(); }
    Event<Unit*> OnTargetChanged;

    // An extra lower bound of the minimum range; returns 0 unless replaced.
    std::function<float()> minRangeGetter = [] { return 0.0f; };

private:
    float MinRange() const;

    BattleGlobals& _battleGlobals;
    EnemiesContainer& _unitModule;
    engine::Ref<Unit> _target;
    float _lastRange = 0;
    double _lastTimeTargetUpdated = 0;
};

}  // namespace game
