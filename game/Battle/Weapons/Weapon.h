#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/Units/IWeapon.h"
#include "game/Battle/Weapons/WeaponVisualOverride.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class PhysicsWorld;
class SceneObject;
}  // namespace engine

namespace game {

class AttackLayers;
class BaseWeaponCharacteristics;
class BoosterEffectsApplier;
class IAnimatorForAttack;
class ISoundPlayerForAttack;
class ObjectPool;
class UnitParameters;
class WeaponAttackBehaviour;

// A weapon of a unit, on the weapon's body: it owns one attack behaviour chosen from its definition's
// kind and runs the attack cycle (sounds, animation, the behaviour's attack, reload for 1 / attack
// speed seconds). Unless a fire group drives it, it attacks by itself whenever it can. Main thread only.
class Weapon : public engine::Component, public IWeapon, public engine::Injectable<Weapon> {
public:
    static constexpr std::string_view TypeName = "Weapon";

    engine::SpritePtr icon;
    // The visible body.
    engine::Ref<engine::Transform> _body;
    // The muzzle; may be absent (the owner's transform stands in).
    engine::Ref<engine::Transform> projectileStart;
    // Muzzle effects go under effectsTr, one of attackEffects chosen at random per attack.
    engine::Ref<engine::Transform> effectsTr;
    std::vector<engine::Ref<engine::SceneObject>> attackEffects;
    engine::Ref<engine::FeedbackPlayer> _feedback;
    // The cycle also waits for the end of the attack animation.
    bool _waitAttackAnimationFullyComplete = false;
    engine::Ref<WeaponVisualOverride> _fixedVisualOverride;
    // Seconds of reload left, written every frame of a reload; code that writes it shortens or lengthens
    // the reload. After a reload it keeps its last value (0 or a little below).
    float delayTime = 0;

    Weapon();
    ~Weapon() override;

    // The scene's physics and faction layers, handed to the attack behaviours that query them.
    void Inject(engine::PhysicsWorld* physics, AttackLayers* attackLayers) {
        _physics = physics;
        _attackLayers = attackLayers;
    }

    // Sets the weapon up for `w` (again after Dispose when the definition changes): chooses the attack
    // behaviour, applies the skin of its visual override, takes its own animator when it has one.
    // Throws ArgumentException("Try use unknown weapon {0}") for a definition of no known kind.
    virtual void Initialize(UnitParameters& parameters, const BaseWeaponCharacteristics* w, Unit* owner,
                            IAnimatorForAttack* animator, ISoundPlayerForAttack* soundPlayer,
                            std::string source, BoosterEffectsApplier* boosterEffectsApplier,
                            ObjectPool* pool, EquipType weaponSlot);
    // The behaviour for the definition's kind (a burst before a plain ranged one). `overrideDamage`
    // makes the skills' variant of a ranged attack.
    static std::unique_ptr<WeaponAttackBehaviour> CreateWeaponAttackBehaviour(
        UnitParameters& parameters, const BaseWeaponCharacteristics& w, engine::Transform* projectileStartTr,
        engine::Transform* grenadeStartTr, Unit* owner, std::string source, BoosterEffectsApplier* b,
        bool isMain, ObjectPool* pool, EquipType weaponSlot, bool overrideDamage);

    // IWeapon.
    engine::Task<void> Attack() override;
    Unit* Target() const override { return _target.Get(); }
    float AttackDistance() override;
    float AttackSpeed() override;
    bool CanAttack() const override;
    void SetTarget(Unit* target) override;

    const engine::SpritePtr& Icon() const { return icon; }
    engine::Transform* Body() const { return _body.Get(); }
    engine::Transform* ProjectileStartTR() const { return projectileStart.Get(); }
    EquipType WeaponSlot() const { return _weaponSlot; }
    const BaseWeaponCharacteristics* Characteristics() const { return _w; }
    WeaponAttackBehaviour* AttackBehaviour() const { return _attackBehaviour.get(); }
    Unit* Owner() const { return _owner.Get(); }
    bool IsAttacking() const { return _isAttacking; }
    bool IsReloading() const { return _isReloading; }
    // Attacks started since the last Dispose.
    std::int32_t AttackCount() const { return _attackCount; }
    std::uint32_t TotalHitCount() const;
    // False for spray weapons, which never join fire groups.
    bool CanBeGrouped() const;

    bool IsEnable() const { return _isEnable; }
    // Switching off stops a running attack at once.
    void SetIsEnable(bool enable);
    void SetControlledByPlayer(bool controlled) { _isControlledByPlayer = controlled; }
    bool IsControlledByPlayer() const { return _isControlledByPlayer; }
    void SetTransformToActivateOnAttack(engine::Transform* transform) { _trToActivateOnAttack = transform; }
    void SetIgnoreAttackAnimation(bool ignore) { _isAttackAnimationIgnored = ignore; }
    // Clears the attacking flags (a stun does it).
    void DisableAttacking();
    // Stops the attack, cancels the running cycle and resets the reload and the attack count.
    void Dispose();
    // Puts the body at its authoring pose.
    void SetDefaultPosRot();

    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("icon", icon);
        v("_body", _body);
        v("projectileStart", projectileStart);
        v("effectsTr", effectsTr);
        v("attackEffects", attackEffects);
        v("_feedback", _feedback);
        v("_waitAttackAnimationFullyComplete", _waitAttackAnimationFullyComplete);
        v("_fixedVisualOverride", _fixedVisualOverride);
        v("delayTime", delayTime);
    }

private:
    engine::PhysicsWorld* _physics = nullptr;
    AttackLayers* _attackLayers = nullptr;
    engine::Ref<Unit> _owner;
    EquipType _weaponSlot = EquipType::MainWeapon;
    const BaseWeaponCharacteristics* _w = nullptr;
    bool _isAttacking = false;
    bool _isReloading = false;
    std::int32_t _attackCount = 0;
    engine::Ref<Unit> _target;
    std::unique_ptr<WeaponAttackBehaviour> _attackBehaviour;
    IAnimatorForAttack* _animator = nullptr;
    ISoundPlayerForAttack* _soundPlayer = nullptr;
    BoosterEffectsApplier* _boosterEffectsApplier = nullptr;
    ObjectPool* _objectPool = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> _ctx;
    engine::Transform* _trToActivateOnAttack = nullptr;
    bool _isEnable = false;
    bool _awaiting = false;
    bool _isControlledByPlayer = false;
    bool _isAttackAnimationIgnored = false;
};

}  // namespace game
