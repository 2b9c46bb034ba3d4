#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"

namespace engine {
class Collider;
class PhysicsWorld;
}  // namespace engine

namespace game {

class AttackLayers;
class BoosterEffectData;
class EnemiesContainer;
class LazyPlayer;
class Unit;

// Hands effects out during a battle to the units a target rule picks: the player character, the living
// enemies in a sphere, random enemies or the attack target. One per scene scope; its buffers are reused.
class BoosterEffectsApplier {
public:
    static constexpr std::size_t kColliderBufferSize = 64;

    using Dependencies =
        engine::TypeList<game::EnemiesContainer*, AttackLayers&, engine::PhysicsWorld&, LazyPlayer&>;
    BoosterEffectsApplier(game::EnemiesContainer* battleUnits, AttackLayers& attackLayers,
                          engine::PhysicsWorld& physics, LazyPlayer& player);

    // Adds every effect with `stackCount` stacks (no slot) to the units `target` picks: EnemiesInRadius
    // takes those within `targetVariable` of `position` (each unit once, at most as many as the first 64
    // colliders found name), RandomEnemies `targetVariable` truncated of the battle's enemies in random
    // order. Throws ArgumentOutOfRangeException for a target outside the four.
    void Process(BoosterTarget target, const engine::Vector3& position, Unit* targetUnit,
                 float targetVariable, std::span<const DefinitionReference<BoosterEffectData>> boosterEffects,
                 int stackCount);
    void Process(BoosterTarget target, const engine::Vector3& position, Unit* targetUnit,
                 float targetVariable, std::span<const BoosterEffectData* const> boosterEffects,
                 int stackCount);
    // The booster's own target rule at targetUnit's position.
    void Process(const BoostersForTargets& booster, Unit& targetUnit, int stackCount);

    // The living units with a hit collider within `radius` of `position` on the player's attack layers,
    // each once, in the order the physics query found them. Valid until the next call.
    const std::vector<Unit*>& EnemiesInRadius(const engine::Vector3& position, float radius);
    // The scene's unit registry; null outside a battle.
    game::EnemiesContainer* EnemiesContainer() const { return enemiesContainer; }

private:
    template <class Add>
    void ForTargets(BoosterTarget target, const engine::Vector3& position, Unit* targetUnit,
                    float targetVariable, Add&& add);
    template <class Add>
    void AddToCached(Add& add);

    game::EnemiesContainer* enemiesContainer;
    engine::LayerMask _enemyLayerMask;
    engine::PhysicsWorld& _physics;
    LazyPlayer& _player;
    std::array<engine::Collider*, kColliderBufferSize> nonAllocCollidersCache{};
    std::vector<Unit*> cache;
    std::vector<std::pair<float, Unit*>> _randomOrder;
    std::deque<std::vector<Unit*>> _targetsByDepth;  // a deque: growing keeps the outer levels in place
    std::size_t _depth = 0;
};

}  // namespace game
