#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/ProjectileBoosters/ProjectileBoosterInterfaces.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class BaseWeaponCharacteristics;
class IWeaponBullet;

// An effect that reacts to its unit's bullet hits (UnitParameters' ProcessBoosterTriggeredOnBulletHit).
class ITriggerBoosterOnBulletHit {
public:
    virtual ~ITriggerBoosterOnBulletHit() = default;
    // The bullet's generation is within the definition's limit, and the equipment filter (when the
    // definition has one) takes the slot and the weapon's kind. Throws ArgumentOutOfRangeException when
    // the effect's definition is not of the kind's type.
    virtual bool CanBeTriggered(const BaseWeaponCharacteristics* weapon, EquipType slot,
                                const IWeaponBullet& bullet) const = 0;
};

// The shared test for an effect whose definition is `data` (null when it is of another type).
bool CanBulletTrigger(const BoosterEffect& effect, const ITriggerBoosterOnBulletHitData* data,
                      const IEquipmentBoosterData* equipment, const BaseWeaponCharacteristics* weapon,
                      EquipType slot, const IWeaponBullet& bullet);

// The body of CanBeTriggered for effects whose definitions are a TData.
template <class TData>
class TriggerBoosterOnBulletHit : public ITriggerBoosterOnBulletHit {
public:
    bool CanBeTriggered(const BaseWeaponCharacteristics* weapon, EquipType slot,
                        const IWeaponBullet& bullet) const override {
        const auto* effect = dynamic_cast<const BoosterEffect*>(this);
        const TData* data = effect ? dynamic_cast<const TData*>(&effect->Data()) : nullptr;
        if (!data)
            throw engine::ArgumentOutOfRangeException(
                std::string("The bullet-hit effect's definition is no ") + std::string(TData::TypeName));
        return CanBulletTrigger(*effect, data, dynamic_cast<const IEquipmentBoosterData*>(data), weapon, slot,
                                bullet);
    }
};

}  // namespace game
