#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BoosterEffectsApplier;
class MeleeWeaponCharacteristic;

// A swing: at the target, or, for area weapons, at every hostile unit whose colliders are within the
// area radius of the attack point (once per collider). One critical decision per swing.
class MeleeWeaponAttack final : public WeaponAttackBehaviour {
public:
    static constexpr std::size_t kCollidersCacheSize = 128;

    MeleeWeaponAttack(UnitParameters& unitParameters, Unit* ownerUnit, const MeleeWeaponCharacteristic& m,
                      std::string source, BoosterEffectsApplier* b, bool isMain, ObjectPool* pool,
                      EquipType weaponSlot, engine::Transform* attackPoint);

    void TryApplySkin(const WeaponSkinData& skin) override;
    // One swing; already complete when it returns.
    engine::Task<void> Attack(Unit* target) override;
    // Stops the latest swing effect and gives it back to the pool.
    void StopAttack(bool force) override;

    void AttackSingleTarget(Unit* target, float damage, bool crit);
    // Calls `yield(unit)` for the unit on each collider within the area radius of the attack point (at
    // most 128 colliders; a unit with several is yielded once per collider), skipping the colliders
    // whose transform `excluded` holds.
    template <class F>
    void GetPossibleTargets(const std::vector<const engine::Transform*>* excluded, F&& yield) {
        const int count = FindCollidersInArea();
        for (int i = 0; i < count; ++i) {
            if (Unit* unit = PossibleTargetAt(i, excluded)) yield(*unit);
        }
    }

private:
    void SpawnEffect();
    void OnSceneSet() override;
    // The colliders in the area, into the cache; 0 without a scene or an attack point.
    int FindCollidersInArea();
    // The unit on the cached collider at `index`, or null (none there, or excluded).
    Unit* PossibleTargetAt(int index, const std::vector<const engine::Transform*>* excluded) const;

    BoosterEffectsApplier* _b;
    const MeleeWeaponCharacteristic& _m;
    engine::Transform* _attackPoint;
    engine::LayerMask _layerMask;
    std::string _attackVfx;
    std::array<engine::Collider*, kCollidersCacheSize> _collidersCache{};
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::SceneObject> _effect;
};

}  // namespace game
