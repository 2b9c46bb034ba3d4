/*
 * Declares the weapon types to the game's type registry and the serialization layer in a single
 * pass. Scene components, plain data records and the skin subtypes each go through their own kind
 * of registration. The function keeps no state of its own; everything goes into the FeatureTypes
 * passed in or the engine's subtype registration.
 */
#include "game/Battle/Weapons/WeaponsInstaller.h"
#include "game/Battle/Weapons/BoosterIntensityIndicator.h"
#include "game/Battle/Weapons/TargetingPoint.h"

#include "engine/animation/Animator.h"
#include "engine/serialization/Subtypes.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/Weapons/DamageAreaTweaker.h"
#include "game/Battle/Weapons/RotatingWeapon.h"
#include "game/Battle/Weapons/SpinningWeapon.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Battle/Weapons/WeaponAnimator.h"
#include "game/Battle/Weapons/WeaponSkinData.h"
#include "game/Battle/Weapons/WeaponVisualOverride.h"
#include "game/Battle/Weapons/WeaponWithDamageArea.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Trajectory/TrajectoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Data/Weapons/WeaponTypeSettings.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void WeaponsInstaller::RegisterWeaponsTypes(FeatureTypes& types) {
    types.Component<Weapon>();
    types.Component<BoosterIntensityIndicator>();
    types.Component<TargetingPoint>();
    types.Component<WeaponWithDamageArea>();
    types.Component<SpinningWeapon>();
    types.Component<RotatingWeapon>();
    types.Component<WeaponAnimator>();
    types.Component<WeaponVisualOverride>();
    types.Component<DamageAreaTweaker>();
    types.Record<WeaponTypeSettings>();
    // Skins are held through a pointer to WeaponSkinData, whose own Visit reads no fields, so the
    // template names are reached only through the concrete type. A new skin kind needs a line here
    // as well as a branch in WeaponVisualOverrideData::SetWeaponData.
    engine::RegisterSubtype<WeaponSkinData, RangeWeaponSkinData>();
    engine::RegisterSubtype<WeaponSkinData, BallisticWeaponSkinData>();
    engine::RegisterSubtype<WeaponSkinData, MeleeWeaponSkinData>();
    engine::RegisterSubtype<WeaponSkinData, SprayWeaponSkinData>();
    types.Record<BaseWeaponCharacteristics>();
    types.Record<RangeWeaponCharacteristic>();
    types.Record<BurstRangedWeaponCharacteristic>();
    types.Record<BallisticWeaponCharacteristic>();
    types.Record<SprayWeaponCharacteristic>();
    types.Record<LaserWeaponCharacteristic>();
    types.Record<MeleeWeaponCharacteristic>();
    types.Record<KamikazeWeaponCharacteristic>();
    types.Record<WeaponBallisticImpulseSettings>();
    types.Record<ProjectileDamageAreaHubConfig>();
    types.Record<WeaponDataConfig>();
    // The base trajectory and each concrete shape are registered separately, as are the weapon
    // characteristics above; registering a base does not stand in for its variants.
    types.Record<TrajectoryData>();
    types.Record<StraightTrajectoryData>();
    types.Record<SinusoidalTrajectoryData>();
    types.Record<SpiralTrajectoryData>();
    types.Record<BoomerangTrajectoryData>();
}

}  // namespace game
