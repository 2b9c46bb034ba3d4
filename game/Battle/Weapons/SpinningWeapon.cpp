/*
 * Turns the weapon about the world's up axis each frame, at its definition's speed as the owner's
 * modifiers change it. Setup stores the speed and slot that the frame step reads and subscribes to
 * the owner's turns. The handler captures this object, so the subscription must end with it.
 */
#include "game/Battle/Weapons/SpinningWeapon.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void SpinningWeapon::Initialize(UnitParameters& parameters, const BaseWeaponCharacteristics* w, Unit* owner,
                                IAnimatorForAttack* animator, ISoundPlayerForAttack* soundPlayer,
                                std::string source, BoosterEffectsApplier* boosterEffectsApplier,
                                ObjectPool* pool, EquipType weaponSlot) {
    WeaponWithDamageArea::Initialize(parameters, w, owner, animator, soundPlayer, std::move(source),
                                     boosterEffectsApplier, pool, weaponSlot);
    _baseRotationSpeed = w->attackSpeed;
    _slot = weaponSlot;
    // Setup may run again, so the earlier subscription goes first; otherwise one owner turn could
    // be undone twice.
    _rotateSubscription.Dispose();
    if (owner)
        _rotateSubscription =
            owner->OnRotate.Subscribe([this](engine::Vector3 angle) { AdjustBaseRotation(angle); });
}

void SpinningWeapon::AdjustBaseRotation(const engine::Vector3& angle) {
    GetTransform().RotateAround(GetTransform().Position(), engine::Axis::Up, -angle.y);
}

void SpinningWeapon::Update() {
    Unit* owner = Owner();
    if (!owner || !Characteristics()) return;
    // The modifiers work on a local copy, so they do not pile up on the base speed from frame to
    // frame.
    float speed = _baseRotationSpeed;
    owner->Parameters().ParamsModifier().ProcessParam(ParamType::AttackSpeed, speed, true, Characteristics(),
                                                      _slot);
    // At speed 2 a frame of 0.02 s turns it by 0.02 * 2 * 360 = 14.4 degrees.
    GetTransform().RotateAround(GetTransform().Position(), engine::Axis::Up,
                                static_cast<float>(engine::Time::DeltaTime()) * speed * 360.0f);
}

void SpinningWeapon::OnDestroy() {
    _rotateSubscription.Dispose();
    WeaponWithDamageArea::OnDestroy();
}

}  // namespace game
