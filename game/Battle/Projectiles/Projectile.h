#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "engine/vfx/TrailRenderer.h"
#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/WeaponParameters.h"
#include "game/Utils/Event.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace engine {
class Collider;
class PhysicsWorld;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class AttackLayers;
class BaseWeaponCharacteristics;
class BoosterEffectsApplier;
class ObjectPool;
class ProjectileMovement;
class RangeWeaponCharacteristic;
class Unit;
class UnitParameters;

// A pooled shot of a ranged weapon (or a booster, or a skill): placed at the muzzle and initialised for
// one shot, it then runs itself on every fixed step: it moves along its trajectory, casts rays ahead at
// the heights of the living targets, hands the units it touches to its owner's damage callback, pierces,
// ricochets, explodes, returns to its owner, and goes back to the pool. Main thread only.
class Projectile : public engine::Component, public IWeaponBullet, public engine::Injectable<Projectile> {
public:
    static constexpr std::string_view TypeName = "Projectile";
    // From configured speeds to units per second.
    static constexpr float SpeedMultiplier = 7.0f;
    static constexpr std::size_t kCollidersCacheSize = 128;

    // The owner's damage callback.
    using CheckFunc = BulletDamageCheck;

    // Template values.
    engine::Ref<engine::SceneObject> impact;
    float _lifeTime = 1;
    float _scaling = 0;
    float _ricochetTargetCooldown = 0.5f;
    engine::Ref<engine::FeedbackPlayer> _feedback;
    bool _stableYPositionAfterFirstHit = false;
    engine::Ref<engine::TrailRenderer> _trail;
    Optional<float> sphereCastRadius;

    // Raised each time the projectile damages a unit.
    Event<> OnHit;
    // Raised once the projectile is back in the pool.
    Event<> OnRemove;

    Projectile();
    ~Projectile() override;

    void Inject(ObjectPool* objectPool, BoosterEffectsApplier* boosterEffectsApplier,
                engine::PhysicsWorld* physics, AttackLayers* attackLayers);

    // Sets the shot up; called once right after the projectile is taken (inactive) from the pool and
    // placed. Activates it and runs the spawn check (a unit at the muzzle is hit at once) unless the
    // parameters say otherwise. Throws ArgumentOutOfRangeException for an unknown trajectory kind.
    virtual void Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r, Unit* target,
                            float damage, bool isCritical, CheckFunc tryTakeDamageAction, Unit* owner,
                            std::function<float()> getAoeDamage, EquipType sourceSlot,
                            const RangeWeaponParameters& parameters, std::uint32_t generation);

    std::uint32_t Generation() const override { return _generation; }
    bool Initialized() const { return _initialized; }
    Unit* Target() const { return _target.Get(); }
    Unit* Owner() const { return _owner.Get(); }
    float Damage() const { return _damage; }
    bool IsCritical() const { return _isCritical; }
    bool CanPierce() const { return _canPierce; }
    std::int32_t RicochetCount() const { return _ricochetCount; }
    std::int32_t KnockBackForce() const { return _knockBackForce; }
    float RicochetSearchTargetRange() const { return _ricochetSearchTargetRange; }
    engine::Transform* RicochetedTarget() const { return _ricochetedTarget; }
    const RangeWeaponCharacteristic* WeaponCharacteristics() const { return _weaponCharacteristics; }
    UnitParameters* Parameters() const { return _parameters; }
    engine::LayerMask CurrentMask() const { return _currentMask; }
    ProjectileMovement& Movement() { return *_movement; }
    const RangeWeaponParameters& WeaponParameters() const { return _weaponParameters; }

    bool CanRicochet() const { return _ricochetCount > 0 && !_disableRicochet; }
    void ResetRicochetCooldown(engine::Transform* target);
    void OnTargetHit() { OnHit.Invoke(); }
    // The one way back to the pool: forgets the targets, releases the object and raises OnRemove.
    void ReturnToPool();

    void OnEnable() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("impact", impact);
        v("_lifeTime", _lifeTime);
        v("_scaling", _scaling);
        v("_ricochetTargetCooldown", _ricochetTargetCooldown);
        v("_feedback", _feedback);
        v("_stableYPositionAfterFirstHit", _stableYPositionAfterFirstHit);
        v("_trail", _trail);
        v("sphereCastRadius", sphereCastRadius);
    }

protected:
    virtual void TryApplyBoosters(const engine::Ray& hitRay, Unit* target, bool isCritical);
    virtual void AutoRotateTowardsTarget();
    // True when the step's hit search consumed the step.
    virtual bool TryHitAndMove();
    virtual void TryRemove(bool ignoreRicochet, engine::Transform* hitTransform,
                           const engine::Vector3& normal, bool unitHit);
    virtual void TryDoAOEDamage(engine::Transform* excludedTransform);
    virtual void StartReturnToOwner();

    // The nearest hit of one ray per distinct target height (in thousandths), or none.
    std::optional<engine::RaycastHit> TryGetRaycastHitFromNearestEnemy(float length,
                                                                       const engine::Vector3& startPos,
                                                                       const engine::Vector3& dir);
    std::optional<engine::RaycastHit> RaycastEnemy(const engine::Vector3& origin, const engine::Vector3& dir,
                                                   float length);
    // True when the hit was consumed (the projectile stopped, ricocheted or returned).
    bool TryHit(const std::optional<engine::RaycastHit>& hit, bool moveForward, bool dontCountIfNotUnit);
    bool TryRicochet(engine::Transform* hit, const engine::Vector3& normal, bool unitHit);
    // Mirrors the flight about `normal` (scattered a little off a unit).
    void Ricochet_ReflectAngle(const engine::Vector3& normal, bool unitHit);
    bool TryReturnToOwner();
    void TurnTowards(const Unit& unit);
    engine::Vector3 HitPointOf(const Unit& unit) const;

    static std::array<engine::Collider*, kCollidersCacheSize>& CollidersCache();

    ObjectPool* _objectPool = nullptr;
    BoosterEffectsApplier* _boosterEffectsApplier = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
    AttackLayers* _attackLayers = nullptr;
    CheckFunc TryTakeDamageAction;
    std::uint32_t _generation = 0;
    engine::Transform* _ricochetedTarget = nullptr;
    engine::Ref<Unit> _target;
    float _damage = 0;
    float _ricochetSearchTargetRange = 0;
    bool _canPierce = false;
    std::int32_t _knockBackForce = 0;
    std::int32_t _ricochetCount = 0;
    ProjectileRicochetType _projectileRicochetType = ProjectileRicochetType::ReflectAngle;
    float _ricochetedTargetCooldown = 0;
    float _homingTimer = 0;
    bool _returnToOwner = false;
    bool _disableRicochet = false;
    bool _lockOnTarget = false;
    bool _checkOnlyDistance = false;
    std::unique_ptr<ProjectileMovement> _movement;
    const RangeWeaponCharacteristic* _weaponCharacteristics = nullptr;
    UnitParameters* _parameters = nullptr;
    bool _isMain = false;
    bool _initialized = false;
    float _currentLifeTime = 0;
    bool _isCritical = false;
    float _criMult = 1;
    std::function<float()> _getAoeDamage;
    EquipType _sourceEquipSlot = EquipType::None;
    engine::LayerMask _currentMask;
    engine::Ref<Unit> _owner;
    RangeWeaponParameters _weaponParameters;
    // Distinct heights in first-seen order; a vector, so that clearing keeps its room.
    std::vector<std::int32_t> _raycastUnitHeights;
    std::unordered_set<engine::Transform*> _previousHits;
};

}  // namespace game
