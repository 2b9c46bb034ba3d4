/*
 * Picks hostile units by distance or at random. The range queries walk the registry through one
 * shared filter, Skip, and compare squared ground distances to hit points. The random picks first
 * gather candidates in two static scratch lists, draw from them and clear them before returning.
 * Those lists are shared by all callers, so one random query must not start inside another.
 */
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"

#include <limits>

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Unit.h"

namespace game {

namespace {

// Height is left out and no root is taken, so callers compare with the squared range: offsets 3
// and 4 give 25, just inside a range of 5.
float HorizontalDistanceSquared(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

// Static, so the capacity gained by one query is kept for the next and repeated picks seldom
// allocate.
std::vector<Unit*>& ProjectileTargetSelector::TempEnemies() {
    static std::vector<Unit*> list;
    return list;
}

// Holds the subset of TempEnemies that the caller's selector accepted; it needs its own list
// because a failed chance falls back to the full one.
std::vector<Unit*>& ProjectileTargetSelector::TempEnemiesBySelection() {
    static std::vector<Unit*> list;
    return list;
}

engine::Transform& ProjectileTargetSelector::HitPointOf(Unit& unit) {
    if (engine::Transform* hitPoint = unit.HitPoint()) return *hitPoint;
    return unit.GetTransform();
}

// Compares transform addresses, so currentHit and previousTargets must hold what HitPointOf
// returns. A unit's root transform matches only if the unit has no separate hit point.
bool ProjectileTargetSelector::Skip(Unit& unit, engine::Transform* currentHit,
                                    const TransformSet* previousTargets) {
    engine::Transform& hitPoint = HitPointOf(unit);
    if (!hitPoint.GetObject().ActiveInHierarchy()) return true;
    if (&hitPoint == currentHit) return true;
    return previousTargets && previousTargets->contains(&hitPoint);
}

// Measures from the shooter's own transform to each candidate's hit point. A missing applier or
// container gives null, the same result as no enemy in range.
Unit* ProjectileTargetSelector::TryGetClosestEnemy(Unit& unit, BoosterEffectsApplier* effectsApplier,
                                                   engine::Transform* currentHit, float range,
                                                   const TransformSet* previousTargets) {
    EnemiesContainer* container = effectsApplier ? effectsApplier->EnemiesContainer() : nullptr;
    if (!container) return nullptr;
    const engine::Vector3 from = unit.GetTransform().Position();
    const float rangeSquared = range * range;
    float best = std::numeric_limits<float>::max();
    Unit* closest = nullptr;
    for (Unit* candidate : container->EnumerateTargetsByOwnerFaction(unit.Faction())) {
        if (Skip(*candidate, currentHit, previousTargets)) continue;
        const float d = HorizontalDistanceSquared(HitPointOf(*candidate).Position(), from);
        // Both limits are inclusive: a unit exactly at the range counts, and an equal distance
        // replaces the earlier choice.
        if (d <= best && d <= rangeSquared) {
            best = d;
            closest = candidate;
        }
    }
    return closest;
}

// The visitor runs while the registry is still being walked, and it has finished for all units
// when this returns.
void ProjectileTargetSelector::GetEnemiesInRangeFromPosition(Faction ownerFaction,
                                                             EnemiesContainer& enemiesContainer, float range,
                                                             const engine::Vector3& position,
                                                             engine::Transform* currentHit,
                                                             const TransformSet* previousTargets,
                                                             const std::function<void(Unit&)>& visit) {
    const float rangeSquared = range * range;
    for (Unit* candidate : enemiesContainer.EnumerateTargetsByOwnerFaction(ownerFaction)) {
        if (Skip(*candidate, currentHit, previousTargets)) continue;
        if (HorizontalDistanceSquared(HitPointOf(*candidate).Position(), position) <= rangeSquared)
            visit(*candidate);
    }
}

Unit* ProjectileTargetSelector::GetRandomEnemyFromTemp() {
    std::vector<Unit*>& temp = TempEnemies();
    if (temp.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with three units the index must be 0, 1 or 2.
    // The empty list is handled above, as it has no valid index.
    return temp[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(temp.size())))];
}

bool ProjectileTargetSelector::TryGetRandomEnemyFromTempByChance(float chancePct, Unit*& enemy) {
    std::vector<Unit*>& selected = TempEnemiesBySelection();
    enemy = nullptr;
    // An empty selection returns before a random value is drawn. With a chance of 0.25 a draw of
    // 0.1 succeeds and 0.6 fails.
    if (selected.empty() || !(chancePct > engine::Random::Value())) return false;
    enemy = selected[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(selected.size())))];
    return true;
}

Unit* ProjectileTargetSelector::GetRandomEnemy(const std::vector<Unit*>& enemies) {
    std::vector<Unit*>& temp = TempEnemies();
    temp.assign(enemies.begin(), enemies.end());
    Unit* pick = GetRandomEnemyFromTemp();
    // Clearing keeps the capacity but leaves no unit pointers behind that could outlive their
    // units.
    temp.clear();
    return pick;
}

Unit* ProjectileTargetSelector::GetRandomEnemyInRangeFromPosition(
    Faction ownerFaction, EnemiesContainer& enemiesContainer, float range, const engine::Vector3& position,
    engine::Transform* currentHit, const TransformSet* previousTargets) {
    std::vector<Unit*>& temp = TempEnemies();
    temp.clear();
    GetEnemiesInRangeFromPosition(ownerFaction, enemiesContainer, range, position, currentHit,
                                  previousTargets, [&temp](Unit& unit) { temp.push_back(&unit); });
    Unit* pick = GetRandomEnemyFromTemp();
    temp.clear();
    return pick;
}

// The fallback draws from all units, accepted ones included. With four units, one accepted and a
// chance of 0.5, that one is picked with probability 0.5 + 0.5 * 0.25 = 0.625.
Unit* ProjectileTargetSelector::GetRandomEnemyByChance(const std::vector<Unit*>& enemies,
                                                       const std::function<bool(Unit&)>& selector,
                                                       float chancePct) {
    std::vector<Unit*>& temp = TempEnemies();
    std::vector<Unit*>& selected = TempEnemiesBySelection();
    temp.clear();
    selected.clear();
    for (Unit* unit : enemies) {
        temp.push_back(unit);
        // The selector runs while both lists are being filled, so it must not call a random pick
        // of this class, which would clear them.
        if (selector(*unit)) selected.push_back(unit);
    }
    Unit* pick = nullptr;
    if (!TryGetRandomEnemyFromTempByChance(chancePct, pick)) pick = GetRandomEnemyFromTemp();
    temp.clear();
    selected.clear();
    return pick;
}

Unit* ProjectileTargetSelector::GetRandomEnemyInRangeByChance(Faction ownerFaction,
                                                              EnemiesContainer& enemiesContainer, float range,
                                                              const engine::Vector3& position,
                                                              const std::function<bool(Unit&)>& selector,
                                                              float chancePct) {
    std::vector<Unit*>& temp = TempEnemies();
    std::vector<Unit*>& selected = TempEnemiesBySelection();
    temp.clear();
    selected.clear();
    // Passes null for both exclusions, so a unit that was already hit can be picked again.
    // Capturing by reference works because the visitor is used up within this call.
    GetEnemiesInRangeFromPosition(ownerFaction, enemiesContainer, range, position, nullptr, nullptr,
                                  [&](Unit& unit) {
                                      temp.push_back(&unit);
                                      if (selector(unit)) selected.push_back(&unit);
                                  });
    Unit* pick = nullptr;
    if (!TryGetRandomEnemyFromTempByChance(chancePct, pick)) pick = GetRandomEnemyFromTemp();
    temp.clear();
    selected.clear();
    return pick;
}

}  // namespace game
