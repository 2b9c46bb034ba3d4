#pragma once

#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace engine {
class Container;
}

namespace game {

class BoosterEffectsHolder;
class IAnalyticsProvider;
class IDefinitionsProvider;
class IPartInventoryData;
class PartsModule;
class PlayerBase;

// The energy limit of the equipment the inventory screens check before they equip a part into a slot
// or empty a slot (PartBody is never checked): the energy the parts of the resulting set provide
// (PositiveEnergy) must be at least what they use (NegativeEnergy), each total after the energy effects
// that apply. Changes nothing in the equipment. Main thread only.
class EquipmentEnergy {
public:
    using Dependencies = engine::TypeList<EquipmentModule&, IDefinitionsProvider&, IAnalyticsProvider&,
                                          engine::Container&, PartsModule*>;

    // `resolver` builds the scratch holder of a check.
    EquipmentEnergy(EquipmentModule& equipment, IDefinitionsProvider& definitions,
                    IAnalyticsProvider& analytics, engine::Container& resolver, PartsModule* parts = nullptr);

    // Whether the set with `newPart` in `slotToEquip` (none: the slot emptied) is within its energy, in
    // single precision (a result that is not a number is not). The energy effects are those of the parts'
    // rarities, each counted once, and those of other features on the player's holder. On false reports
    // "EquipFailed" (with a part) or "UnequipFailed" (without).
    bool HasEnoughEnergy(EquipType slotToEquip, const IPartInventoryData* newPart, PlayerBase& player);
    // The PositiveEnergy and the NegativeEnergy totals of the (part, slot) pairs through `effectsHolder`:
    // each part's stat processed for its weapon and slot, then the holder's additional effects.
    float GetEnergyProvidedByItems(const std::vector<PartInSlot>& items, BoosterEffectsHolder& effectsHolder);
    float GetEnergyTakenByItems(const std::vector<PartInSlot>& items, BoosterEffectsHolder& effectsHolder);

private:
    float Total(ParamType type, const std::vector<PartInSlot>& items, BoosterEffectsHolder& holder);
    void ReportFailure(EquipType slotToEquip, const IPartInventoryData* newPart);

    EquipmentModule& _equipment;
    IDefinitionsProvider& _definitions;
    IAnalyticsProvider& _analytics;
    engine::Container& _resolver;
    PartsModule* _parts;
    // The remaining parts of the check, kept for their room.
    std::vector<PartInSlot> _remaining;
};

}  // namespace game
