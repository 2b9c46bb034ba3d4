#pragma once

#include <array>
#include <string>

#include "engine/scene/Ref.h"
#include "game/Units/Weapons/WeaponAttackBehaviour.h"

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

private:
    void SpawnEffect();

    BoosterEffectsApplier* _b;
    const MeleeWeaponCharacteristic& _m;
    engine::Transform* _attackPoint;
    std::string _attackVfx;
    std::array<engine::Collider*, kCollidersCacheSize> _collidersCache{};
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::SceneObject> _effect;
};

}  // namespace game
