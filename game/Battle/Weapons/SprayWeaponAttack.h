#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BoosterEffectsApplier;
class SprayWeaponCharacteristic;

// A flame or gas jet: each tick damages every hostile unit whose hit point lies in the cone ahead of the
// attack point and within the spray length; ticks follow the attack-speed modifiers. Its effect keeps
// playing between sprays and goes out, after two delays, only when the weapon stops attacking.
class SprayWeaponAttack final : public WeaponAttackBehaviour {
public:
    SprayWeaponAttack(UnitParameters& unitParameters, engine::Transform* attackPoint,
                      const SprayWeaponCharacteristic& s, Unit* ownerUnit, std::string source,
                      BoosterEffectsApplier* b, bool isMain, ObjectPool* pool, EquipType weaponSlot);
    ~SprayWeaponAttack() override;

    void TryApplySkin(const WeaponSkinData& skin) override;
    engine::Task<void> Attack(Unit* target) override;
    void StopAttack(bool force) override;

    // One unit in one tick: in the cone and range, one critical decision and the hit.
    void TryGetDamage(const engine::Vector3& pos, const engine::Vector3& forward, Unit& e, float damage,
                      float distance);
    engine::SceneObject* Effect() const { return _effect.Get(); }
    bool IsAttack() const { return _isAttack; }

private:
    engine::Task<void> StopEffect(engine::CancellationToken token);
    void DisableEffect();

    const SprayWeaponCharacteristic& _sprayWeaponCharacteristic;
    BoosterEffectsApplier* _boosterEffects;
    engine::Transform* _attackPoint;
    bool _isAttack = false;
    engine::Ref<engine::SceneObject> _effect;
    std::string _attackVfx;
    float _sprayTime = 0;
    std::unique_ptr<engine::CancellationTokenSource> _effectCts;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::AudioSource> _audioSource;
    // The tick's snapshot of the targets, kept for its room.
    std::vector<Unit*> _targets;
};

}  // namespace game
