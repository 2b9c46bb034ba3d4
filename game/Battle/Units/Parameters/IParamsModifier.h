#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Battle/Units/Parameters/EffectsOfType.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"
#include "game/Data/Weapons/WeaponParameters.h"
#include "game/Data/Weapons/WeaponTagSet.h"
#include "game/Data/Weapons/WeaponType.h"
#include "game/Utils/Event.h"

namespace engine {
class RandomGenerator;
}

namespace game {

class BaseWeaponCharacteristics;
class BoosterEffectsApplier;
class CriticalBooster;
class IEntityWithModifiableParameters;
class Unit;
class WeaponBooster;

// A source of modifiers for one unit: its booster holder, which the unit's parameters ask to fold the
// modifiers of a parameter into a value. Values marked in/out are changed in place; a weapon may be
// null (no weapon: the shared empty tag set and the kind None), a slot of EquipType::None belongs to no
// equipment slot. Main thread only.
class IParamsModifier {
public:
    virtual ~IParamsModifier() = default;

    // Raised with a parameter type whenever the modifiers of that type may have changed: cached values
    // of that type are stale from then on.
    virtual Event<ParamType>& OnParamAffected() = 0;

    // The held effects that are a T, in holder order.
    template <class T>
    EffectsOfType<T> GetBoosters() const {
        return EffectsOfType<T>(Effects());
    }

    // Whether an effect lets this weapon's projectiles pierce.
    virtual bool PierceEnabled(const BaseWeaponCharacteristics* weapon, EquipType source) = 0;
    // The sum of the applicable Abs modifiers.
    virtual float GetAbsModifier(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                                 WeaponType weaponType) = 0;
    // The sum of the applicable PctStack modifiers.
    virtual float GetPctStackModifier(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                                      WeaponType weaponType) = 0;
    // Applies each applicable Pct modifier in turn.
    virtual void ProcessPct(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                            float& value, WeaponType weaponType) = 0;
    // Applies each applicable InversePlus modifier in turn.
    virtual void ProcessInversePlus(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                                    float& value, WeaponType weaponType) = 0;
    // The whole folding (Abs, PctStack, Pct, InversePlus) for a value of `weapon` in `source`.
    virtual void ProcessParam(ParamType type, float& value, bool isMain,
                              const BaseWeaponCharacteristics* weapon, EquipType source) = 0;
    // The held weapon and critical boosters; empty where a source keeps none.
    virtual EffectsOfType<WeaponBooster> WeaponBoosters() const { return {}; }
    virtual EffectsOfType<CriticalBooster> CriticalBoosters() const { return {}; }
    // After a landed hit: the held weapon boosters, then on a critical hit the critical boosters, each
    // applied through `applier`, rolls drawn from `random`. Nothing where a source holds none.
    virtual void ProcessHeldWeaponBoosters(const BaseWeaponCharacteristics* weapon,
                                           BoosterEffectsApplier& applier, const engine::Vector3& position,
                                           Unit* target, bool isMain, bool isCritical,
                                           engine::RandomGenerator& random) const {
        (void)weapon, (void)applier, (void)position, (void)target, (void)isMain, (void)isCritical,
            (void)random;
    }
    // After a bullet's hit: the held effects that react to bullet hits, in holder order. Nothing where a
    // source holds none. `hitCheck` may be null.
    virtual void ProcessBoosterTriggeredOnBulletHit(
        Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot, IWeaponBullet& bullet,
        const engine::Vector3& targetPosition, float damage, bool isCritical, bool isMain, Unit* target,
        const std::optional<engine::Ray>& ray, const BulletDamageCheck* hitCheck,
        const WeaponParameters& weaponParameters, float critMultiplier) const {
        (void)owner, (void)weapon, (void)slot, (void)bullet, (void)targetPosition, (void)damage,
            (void)isCritical;
        (void)isMain, (void)target, (void)ray, (void)hitCheck, (void)weaponParameters, (void)critMultiplier;
    }
    // Adjusts damage against enemies of a tag; nothing where a source does not provide it.
    virtual void ProcessDamageByTag(std::string_view enemyTag, float& damage, EquipType source) {
        (void)enemyTag;
        (void)damage;
        (void)source;
    }
    // The additional modifiers, then the override effects.
    virtual void ProcessAdditionalEffects(ParamType type, float& value, EquipType slot,
                                          const BaseWeaponCharacteristics* weapon) = 0;
    // Lets the first matching override effect replace a value of that kind; whether one did.
    virtual bool ProcessOverrideParameterBoosters(ParamType type, float& value, EquipType slot,
                                                  const BaseWeaponCharacteristics* weapon) = 0;
    virtual bool ProcessOverrideParameterBoosters(ParamType type, bool& value, EquipType slot,
                                                  const BaseWeaponCharacteristics* weapon) = 0;
    virtual bool ProcessOverrideParameterBoosters(ParamType type, ProjectileRicochetType& value,
                                                  EquipType slot,
                                                  const BaseWeaponCharacteristics* weapon) = 0;
    virtual bool ProcessOverrideParameterBoosters(ParamType type, RangeWeaponAttackType& value,
                                                  EquipType slot,
                                                  const BaseWeaponCharacteristics* weapon) = 0;
    // Applies the modifiers aimed at one modifiable entity.
    virtual void ProcessParamForEntityWithModifiableParams(const IEntityWithModifiableParameters* entity,
                                                           ParamType type, float& value, EquipType slot) = 0;

protected:
    // The held effects, oldest first.
    virtual const BoosterEffectList& Effects() const = 0;
};

}  // namespace game
