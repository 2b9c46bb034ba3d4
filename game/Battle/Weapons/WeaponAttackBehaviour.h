#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class PhysicsWorld;
class RandomGenerator;
}  // namespace engine

namespace game {

class AttackLayers;
class BaseWeaponCharacteristics;
class ObjectPool;
class Unit;
class UnitParameters;
class WeaponSkinData;

// What one attack of a weapon does: where its damage goes. Made by the weapon for its definition's kind;
// owns the shared damage rules (parameters, the accumulating critical decision, the impact range check,
// damage by tag, reverse damage). Main thread only.
class WeaponAttackBehaviour {
public:
    WeaponAttackBehaviour(UnitParameters& parameters, Unit* owner, std::string source,
                          const BaseWeaponCharacteristics& weaponCharacteristics, bool isMain,
                          ObjectPool* pool, EquipType weaponSlot);
    virtual ~WeaponAttackBehaviour();
    WeaponAttackBehaviour(const WeaponAttackBehaviour&) = delete;
    WeaponAttackBehaviour& operator=(const WeaponAttackBehaviour&) = delete;

    // The owner is set and may attack, and the target is alive (or the weapon ignores that).
    virtual bool CheckCanAttackConditions(Unit* target);
    // Throws ArgumentOutOfRangeException for a skin of another attack kind.
    virtual void TryApplySkin(const WeaponSkinData& skin) = 0;
    virtual engine::Task<void> Attack(Unit* target) = 0;
    virtual void StopAttack(bool force) { (void)force; }
    virtual std::uint32_t GetTotalHitCount() const { return 0; }
    // Called in each frame update of the weapon that owns the behaviour.
    virtual void OnWeaponUpdate() {}

    // The current value of a weapon parameter for this definition and slot. Throws
    // NotImplementedException for a type weapons do not read; InvalidCastException for the spray length
    // of a definition that is not a spray.
    float GetParameter(ParamType type);
    // One critical decision on the accumulator: true, with the damage multiplied, on a critical hit.
    bool CheckCritical(float& damage);
    // chance > a roll of 0.1 .. 99.9, without the accumulator.
    bool IsCritical(float chance);
    // One hit on `target`: checks, damage by tag, the hit, reverse damage. False (u null) when the
    // target fails the checks; true otherwise, also when the target refused the hit.
    bool TryTakeDamage(Unit* target, float damage, std::int32_t knockBackForce, bool isCritical,
                       const BaseWeaponCharacteristics* weapon, Unit*& u);
    // The target may be targeted and is alive.
    static bool CheckTarget(const Unit* target);
    // The target's hit point lies within the damage distance (+ its size) on the ground plane; a
    // negative distance does not limit.
    bool CheckAttackDistance(const Unit* target);

    float CriticalHitChanceAccumulator() const { return criticalHitChance; }
    bool IsMain() const { return _isMain; }
    EquipType WeaponSlot() const { return _weaponSlot; }
    ObjectPool* Pool() const { return _pool; }
    Unit* Owner() const;
    const BaseWeaponCharacteristics& Characteristics() const { return weaponCharacteristics; }
    UnitParameters& Parameters() const { return parameters; }
    // The generator of the critical rolls (the engine's global one unless set).
    void SetRandom(engine::RandomGenerator& random) { _random = &random; }
    engine::RandomGenerator& Random() const { return *_random; }
    // The scene's physics and faction layers, for the kinds that query them (beams, swings); the weapon
    // sets them after making the behaviour.
    void SetScene(engine::PhysicsWorld* physics, AttackLayers* layers) {
        _physics = physics;
        _layers = layers;
        OnSceneSet();
    }

protected:
    // After SetScene: the kinds that keep a faction mask take it here.
    virtual void OnSceneSet() {}

    UnitParameters& parameters;
    const BaseWeaponCharacteristics& weaponCharacteristics;
    engine::Ref<Unit> owner;
    std::string _source;
    // Percent.
    float criticalHitChance = 0;
    engine::PhysicsWorld* _physics = nullptr;
    AttackLayers* _layers = nullptr;

private:
    bool _isMain;
    ObjectPool* _pool;
    EquipType _weaponSlot;
    engine::RandomGenerator* _random;
};

}  // namespace game
