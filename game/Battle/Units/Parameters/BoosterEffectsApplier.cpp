/*
 * Turns a target rule into units and adds effects to them. The Process overloads hand a callback
 * to ForTargets, which either calls it directly for a single unit or fills the shared cache and
 * lets AddToCached walk a copy of it. The copy matters because adding an effect can lead back into
 * this object and refill the cache.
 */
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// The layer mask is read once here, so it stays the same for the applier's whole life.
BoosterEffectsApplier::BoosterEffectsApplier(game::EnemiesContainer* battleUnits, AttackLayers& attackLayers,
                                             engine::PhysicsWorld& physics, LazyPlayer& player)
    : enemiesContainer(battleUnits),
      _enemyLayerMask(attackLayers.GetMaskForFaction(Faction::Player)),
      _physics(physics),
      _player(player) {
    cache.reserve(kColliderBufferSize);
}

const std::vector<Unit*>& BoosterEffectsApplier::EnemiesInRadius(const engine::Vector3& position,
                                                                 float radius) {
    cache.clear();
    const int found =
        _physics.OverlapSphereNonAlloc(position, radius, nonAllocCollidersCache, _enemyLayerMask);
    for (int i = 0; i < found; ++i) {
        auto* hit =
            nonAllocCollidersCache[static_cast<std::size_t>(i)]->GetObject().GetComponent<HitCollider>();
        // Colliders without a HitCollider, or whose HitCollider names no unit, are skipped like
        // dead units.
        Unit* unit = hit ? hit->Unit() : nullptr;
        if (!unit || !unit->IsAlive()) continue;
        // A unit with several hit colliders in range takes its effects once.
        if (std::find(cache.begin(), cache.end(), unit) == cache.end()) cache.push_back(unit);
    }
    // This is the shared member, not a copy: code that adds effects while looping over it may see
    // it rewritten.
    return cache;
}

template <class Add>
void BoosterEffectsApplier::AddToCached(Add& add) {
    // An effect may reach this applier again (a kill that hands out effects): each nesting level walks
    // its own copy of the targets, kept for reuse.
    if (_targetsByDepth.size() <= _depth) _targetsByDepth.emplace_back();
    // _depth is at most the number of stored lists, so the single emplace_back above is enough to
    // make this index valid.
    std::vector<Unit*>& targets = _targetsByDepth[_depth];
    targets.assign(cache.begin(), cache.end());
    // Raised before the callbacks run, so a nested call made while list 0 is being walked copies
    // into list 1.
    ++_depth;
    try {
        for (Unit* unit : targets) add(*unit);
    } catch (...) {
        // Without this a throwing effect would leave the depth raised, and later calls would start
        // one level too deep.
        --_depth;
        throw;
    }
    --_depth;
}

// `position` matters only to EnemiesInRadius and `targetUnit` only to AttackTarget; the other
// rules ignore them.
template <class Add>
void BoosterEffectsApplier::ForTargets(BoosterTarget target, const engine::Vector3& position,
                                       Unit* targetUnit, float targetVariable, Add&& add) {
    switch (target) {
        case BoosterTarget::Player:
            // Adds nothing when the player is not a Unit; a scope with no player throws from the
            // lookup instead.
            if (auto* player = _player.GetValue<Unit>()) add(*player);
            return;
        case BoosterTarget::EnemiesInRadius:
            EnemiesInRadius(position, targetVariable);
            AddToCached(add);
            return;
        case BoosterTarget::RandomEnemies: {
            cache.clear();
            _randomOrder.clear();
            if (enemiesContainer) {
                // Each enemy gets a random key, and sorting by the key shuffles them; outside a
                // battle the list stays empty.
                for (IEnemy* enemy : enemiesContainer->GetAvailableEnemies())
                    _randomOrder.emplace_back(engine::Random::Value(), enemy);
            }
            // Only the keys are compared, so equal keys keep the registry's order and pointer
            // values play no part.
            std::stable_sort(_randomOrder.begin(), _randomOrder.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // 2.9 gives 2 and -1 gives 0. The clamp comes before the unsigned conversion, where a
            // negative count would become huge and pick everyone.
            const auto count = static_cast<std::size_t>(std::max(0, static_cast<int>(targetVariable)));
            for (std::size_t i = 0; i < std::min(count, _randomOrder.size()); ++i)
                cache.push_back(_randomOrder[i].second);
            AddToCached(add);
            return;
        }
        case BoosterTarget::AttackTarget:
            if (targetUnit) add(*targetUnit);
            return;
    }
    throw engine::ArgumentOutOfRangeException("target: no booster target " +
                                              std::to_string(static_cast<int>(target)));
}

void BoosterEffectsApplier::Process(BoosterTarget target, const engine::Vector3& position, Unit* targetUnit,
                                    float targetVariable,
                                    std::span<const DefinitionReference<BoosterEffectData>> boosterEffects,
                                    int stackCount) {
    // One target receives the whole list of effects, in order, before the next target gets its
    // first.
    ForTargets(target, position, targetUnit, targetVariable, [&](Unit& unit) {
        for (const DefinitionReference<BoosterEffectData>& effect : boosterEffects)
            unit.AddEffect(effect.Get(), static_cast<float>(stackCount), EquipType::None);
    });
}

void BoosterEffectsApplier::Process(BoosterTarget target, const engine::Vector3& position, Unit* targetUnit,
                                    float targetVariable,
                                    std::span<const BoosterEffectData* const> boosterEffects,
                                    int stackCount) {
    ForTargets(target, position, targetUnit, targetVariable, [&](Unit& unit) {
        for (const BoosterEffectData* effect : boosterEffects)
            unit.AddEffect(effect, static_cast<float>(stackCount), EquipType::None);
    });
}

// The target serves both as the sphere's centre and as the attack target, so an EnemiesInRadius
// rule can include the target itself.
void BoosterEffectsApplier::Process(const BoostersForTargets& booster, Unit& targetUnit, int stackCount) {
    Process(booster.target, targetUnit.GetTransform().Position(), &targetUnit, booster.targetVariable,
            std::span<const DefinitionReference<BoosterEffectData>>(booster.boosters), stackCount);
}

}  // namespace game
