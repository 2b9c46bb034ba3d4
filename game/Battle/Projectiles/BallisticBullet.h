#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/WeaponParameters.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

class AttackLayers;
class BallisticWeaponCharacteristic;
class BoosterEffectsApplier;
class ObjectPool;
class Unit;
class UnitParameters;

// A pooled shell: flies its arc frame by frame (time scaled by the weapon's speed) and explodes on the
// first collider of its mask in the way, or in the air after maxLifeTime; the explosion damages every
// hostile unit whose centre is within the area radius on the ground plane. Main thread only.
class BallisticBullet : public engine::Component,
                        public IWeaponBullet,
                        public engine::Injectable<BallisticBullet> {
public:
    static constexpr std::string_view TypeName = "BallisticBullet";

    float maxLifeTime = 5;
    engine::Ref<engine::SceneObject> impactVfx;
    engine::Ref<engine::SceneObject> landVfx;
    bool _scaleImpactVFXBasedOnRange = false;

    void Inject(ObjectPool* objectPool, BoosterEffectsApplier* boosterEffectsApplier,
                engine::PhysicsWorld* physics, AttackLayers* attackLayers);

    void Initialize(const BallisticWeaponParameters& weaponParameters, const engine::Vector3& launchPoint,
                    float damage, const BallisticWeaponCharacteristic& ch, BoosterEffectsApplier* b,
                    const engine::Vector3& targetPoint, const engine::Vector3& launchVelocity, Unit* owner,
                    UnitParameters& unitParameters, bool isMain, bool isCritical, EquipType sourceSlot,
                    std::uint32_t generation);

    // Damages one unit with the shell's damage; no impact range check (the area test stands in).
    void TryGetDamage(Unit& e, const engine::Vector3& pos, float damage);

    std::uint32_t Generation() const override { return _generation; }
    bool InFlight() const { return _initialized; }

    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("maxLifeTime", maxLifeTime);
        v("impactVfx", impactVfx);
        v("landVfx", landVfx);
        v("_scaleImpactVFXBasedOnRange", _scaleImpactVFXBasedOnRange);
    }

private:
    void Explode(const std::optional<engine::RaycastHit>& hit);

    engine::Vector3 _launchPoint{0.0f};
    engine::Vector3 _targetPoint{0.0f};
    engine::Vector3 _launchVelocity{0.0f};
    float _age = 0;
    bool _initialized = false;
    ObjectPool* _objectPool = nullptr;
    BoosterEffectsApplier* _injectedApplier = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
    AttackLayers* _attackLayers = nullptr;
    engine::LayerMask _usedLayerMask;
    UnitParameters* _unitParameters = nullptr;
    float _damage = 0;
    std::int32_t _knockBackForce = 0;
    BoosterEffectsApplier* _boosterEffectsApplier = nullptr;
    const BallisticWeaponCharacteristic* _ch = nullptr;
    engine::Ref<Unit> _owner;
    bool _isMain = false;
    bool _isCritical = false;
    EquipType _sourceEquipSlot = EquipType::None;
    engine::Ref<engine::SceneObject> _spawnedLandVFX;
    BallisticWeaponParameters _weaponParameters;
    std::uint32_t _generation = 0;
    std::vector<Unit*> _units;
};

}  // namespace game
