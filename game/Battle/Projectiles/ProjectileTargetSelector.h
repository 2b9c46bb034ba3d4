#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/math/Math.h"
#include "game/Data/Units/Faction.h"

namespace engine {
class Transform;
}

namespace game {

class BoosterEffectsApplier;
class EnemiesContainer;
class Unit;

// Target queries over the scene's unit registry for ricochets, chains, multi-shots and shells. A unit
// whose hit point is inactive, is `currentHit` or is among `previousTargets` is never chosen; both may
// be null. Distances are on the ground plane. Main thread only: the random picks share scratch lists.
class ProjectileTargetSelector {
public:
    using TransformSet = std::unordered_set<engine::Transform*>;

    // The hostile unit closest to `unit` (the shooter) within `range`; among equal distances the one the
    // registry yields later. Null when none.
    static Unit* TryGetClosestEnemy(Unit& unit, BoosterEffectsApplier* effectsApplier,
                                    engine::Transform* currentHit, float range,
                                    const TransformSet* previousTargets);
    // Calls `visit` for each hostile unit of `ownerFaction` within `range` of `position`, in the
    // registry's order, without copying.
    static void GetEnemiesInRangeFromPosition(Faction ownerFaction, EnemiesContainer& enemiesContainer,
                                              float range, const engine::Vector3& position,
                                              engine::Transform* currentHit,
                                              const TransformSet* previousTargets,
                                              const std::function<void(Unit&)>& visit);
    // A uniformly random one of `enemies`, or null.
    static Unit* GetRandomEnemy(const std::vector<Unit*>& enemies);
    static Unit* GetRandomEnemyInRangeFromPosition(Faction ownerFaction, EnemiesContainer& enemiesContainer,
                                                   float range, const engine::Vector3& position,
                                                   engine::Transform* currentHit,
                                                   const TransformSet* previousTargets);
    // With probability `chancePct` (a fraction) a random unit `selector` accepts, when there is one; else
    // a random unit of all.
    static Unit* GetRandomEnemyByChance(const std::vector<Unit*>& enemies,
                                        const std::function<bool(Unit&)>& selector, float chancePct);
    // The same over the units in range of `position`.
    static Unit* GetRandomEnemyInRangeByChance(Faction ownerFaction, EnemiesContainer& enemiesContainer,
                                               float range, const engine::Vector3& position,
                                               const std::function<bool(Unit&)>& selector, float chancePct);

    // Where shots aim at a unit: its hit point, or its own transform without one.
    static engine::Transform& HitPointOf(Unit& unit);

private:
    static bool Skip(Unit& unit, engine::Transform* currentHit, const TransformSet* previousTargets);
    static Unit* GetRandomEnemyFromTemp();
    static bool TryGetRandomEnemyFromTempByChance(float chancePct, Unit*& enemy);
    static std::vector<Unit*>& TempEnemies();
    static std::vector<Unit*>& TempEnemiesBySelection();
};

}  // namespace game
