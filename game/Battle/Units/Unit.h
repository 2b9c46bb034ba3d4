#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Units/Faction.h"
#include "game/Utils/Event.h"

namespace game {

class BaseWeaponCharacteristics;
class BoosterEffect;
class BoosterEffectData;
class BoosterEffectsApplier;
class Health;
class ISoundPlayerForAttack;
class ObjectPool;
class UnitParameters;
class Weapon;
class WeaponBallisticImpulseSettings;

// The base of every combat unit (the player character, enemies, battle pets, summoned allies): its anchor
// points, its health and the one damage entry through which weapons, projectiles, damage areas and
// boosters hurt it. The kinds of units supply the abstract members. Main thread only.
class Unit : public engine::Component {
public:
    ~Unit() override;

    float Size() const { return _size; }
    // Where shots aim at the unit.
    engine::Transform* HitPoint() const { return _hitPoint.Get(); }
    // The unit's health; null until SetupHealth.
    game::Health* Health() const { return _health.get(); }
    // Raised when the unit turns (Euler angles).
    Event<engine::Vector3> OnRotate;
    // Raised on the attacker after each of its hits has been applied.
    Event<const DamageParams&> OnDealDamage;

    // The health is set and its value is above 0.
    bool IsAlive() const;
    // The main weapon's projectile start when there is one, else the configured attack start point.
    engine::Transform& AttackStartPoint();
    engine::Transform& BallisticBulletsLaunchPoint();
    // Where the visuals of booster effects attach.
    engine::Transform& BoosterEffectsTransform();

    virtual UnitParameters& Parameters() = 0;
    virtual engine::Transform& Transform();
    virtual float ColliderRadius() const = 0;
    virtual void SetColliderRadius(float radius) = 0;
    virtual game::Faction Faction() const = 0;
    virtual bool IsInAttackState() const = 0;
    virtual ISoundPlayerForAttack* AudioPlayer() = 0;
    virtual game::BoosterEffectsApplier* BoosterEffectsApplier() = 0;
    virtual Weapon* MainWeapon() = 0;
    // The main weapon's projectile start, or null (no weapon, or one without a start); the kinds with a
    // main weapon answer, and AttackStartPoint prefers it.
    virtual engine::Transform* MainWeaponProjectileStart() { return nullptr; }
    // The pool of the unit's effects; may be null.
    virtual ObjectPool* Pool() = 0;
    virtual engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() = 0;
    virtual engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() = 0;
    // Applies one hit: the received damage (after armour and the received-damage modifiers) goes to the
    // health, then the attacker's OnDealDamage is raised unless the attacker is gone. True when the
    // hit was processed; the unit kinds refuse some hits with false. `knockBackForce` is for the kinds.
    virtual bool GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                           std::string_view source, std::string_view unitDamageTag,
                           const BaseWeaponCharacteristics* weapon, engine::Ref<Unit> sourceUnit,
                           EquipType sourceWeaponSlot);
    virtual bool IsCanBeTarget() const = 0;
    virtual bool CanAttack() const { return true; }
    virtual std::string_view UnitDamageTag() const = 0;
    // Attaches `health`, moving the unit's death and damage handlers from the previous one.
    virtual void SetupHealth(std::unique_ptr<game::Health> health);
    // Detaches and disposes the health.
    void OnDestroy() override;
    virtual void Die() = 0;
    virtual void OnTakeDamage(const DamageParams& damage) { (void)damage; }
    virtual void HandleImpulse(const engine::Vector3& impulsePoint, float impactRadius,
                               const WeaponBallisticImpulseSettings* throwSettings) {
        (void)impulsePoint;
        (void)impactRadius;
        (void)throwSettings;
    }
    // Adds to the unit's booster holder; the effect that now carries the definition, or null.
    virtual BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) = 0;
    virtual BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                                     float stackDuration, EquipType source) = 0;
    virtual void RemoveEffect(const BoosterEffectData* data) = 0;
    virtual void RemoveEffectStacks(const BoosterEffectData* data, float stackCount,
                                    EquipType sourceSlot) = 0;
    virtual Weapon* GetEquippedWeapon(EquipType slot) = 0;

    void AutoKill() { Die(); }
    void OnRotateInvoke(const engine::Vector3& angles) { OnRotate.Invoke(angles); }

    template <class V>
    void Visit(V& v) {
        v("_size", _size);
        v("_hitPoint", _hitPoint);
        v("_attackStartPoint", _attackStartPoint);
        v("ballisticBulletsLaunchPoint", ballisticBulletsLaunchPoint);
        v("boosterEffectsTransform", boosterEffectsTransform);
    }

protected:
    Unit();
    // The next life of a pooled unit: its health is reset to `currentValue` (as a new one would start)
    // and the unit's death and damage handlers are attached to it again. Nothing without a health.
    void ResetHealth(float currentValue);

private:
    void DetachHealth();
    void AttachHealth();

    float _size = 1;
    engine::Ref<engine::Transform> _hitPoint;
    engine::Ref<engine::Transform> _attackStartPoint;
    engine::Ref<engine::Transform> ballisticBulletsLaunchPoint;
    engine::Ref<engine::Transform> boosterEffectsTransform;
    std::unique_ptr<game::Health> _health;
    Event<>::HandlerId _dieHandler = 0;
    Event<const DamageParams&>::HandlerId _takeDamageHandler = 0;
};

}  // namespace game
