#pragma once

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Data/Booster/ModifyingParameters/MultipliedParamModificatorBoosterData.h"

namespace game {

class BoosterEffectsHolder;
class EquipmentModule;

// A stat modifier whose contribution is multiplied by a live count.
class MultipliedParamModificatorBooster : public ParamModificatorBooster {
public:
    using ParamModificatorBooster::ParamModificatorBooster;

    float GetModifier() const override { return ParamModificatorBooster::GetModifier() * GetMultiplier(); }

protected:
    virtual float GetMultiplier() const = 0;
};

// Multiplied by the enemies the last pushback pushed, bounded by MaxValue; each pushback reports the
// parameter through the holder, so cached values follow at once.
class PerPushedEnemyParamModificatorBooster final : public MultipliedParamModificatorBooster {
public:
    PerPushedEnemyParamModificatorBooster(const PerPushedEnemyParamModificatorBoosterData& data,
                                          ILocksResolver& locksResolver, float stackCount,
                                          EquipType sourceSlot,
                                          engine::ISubscriber<PushbackUsedEvent>& pushbacks,
                                          BoosterEffectsHolder& holder);

    // At most MaxValue when it is above 0; otherwise at least MaxValue.
    float GetModifier() const override;
    void Activate(Unit* unit) override;
    void Stop(Unit* unit) override;

protected:
    float GetMultiplier() const override { return static_cast<float>(_pushedEnemiesCount); }

private:
    const PerPushedEnemyParamModificatorBoosterData& _data;
    engine::ISubscriber<PushbackUsedEvent>& _subscriber;
    BoosterEffectsHolder& _holder;
    engine::Subscription _sub;
    int _pushedEnemiesCount = 0;
};

// Multiplied by how many of its definition's slots hold an item.
class PerSlotParamModificatorBooster final : public MultipliedParamModificatorBooster {
public:
    PerSlotParamModificatorBooster(const PerSlotParamModificatorBoosterData& data,
                                   ILocksResolver& locksResolver, float stackCount, EquipType sourceSlot,
                                   EquipmentModule& equipmentModule);

protected:
    float GetMultiplier() const override;

private:
    const PerSlotParamModificatorBoosterData& _data;
    EquipmentModule& _equipmentModule;
};

// Multiplied by its unit's available energy minus its equipped energy.
class PerUnusedEnergyParamModificatorBooster final : public MultipliedParamModificatorBooster {
public:
    PerUnusedEnergyParamModificatorBooster(const PerUnusedEnergyParamModificatorBoosterData& data,
                                           ILocksResolver& locksResolver, float stackCount,
                                           EquipType sourceSlot)
        : MultipliedParamModificatorBooster(data, locksResolver, stackCount, sourceSlot) {}

protected:
    float GetMultiplier() const override;
};

}  // namespace game
