#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleState.h"

namespace engine {
class Container;
}

namespace game {

class DefaultEquipmentData;
class IPartInventoryData;
class PartsModule;

// A part equipped in a slot.
using PartInSlot = std::pair<const IPartInventoryData*, EquipType>;

// The current equipment: what each slot holds, kept in the saved record. Main thread only.
class EquipmentModule : public IModule {
public:
    // Every slot with its item; an entry may hold no item.
    using EquipmentData = decltype(EquipmentModuleState::equippedItems);
    // Which set is active: the saved one, or the temporary one a side mode fights with.
    enum class EquipSetUpType : std::int32_t { PlayerMain = 0, CollabTemp = 1, PetShowcaseTemp = 2 };

    // Over a record of its own that nothing saves (sandboxes, tests).
    EquipmentModule();
    // Over the saved record; logs "Create module: game::EquipmentModule".
    explicit EquipmentModule(EquipmentModuleState& state);

    EquipmentModuleState& State() override { return *_state; }
    // The active set: the saved one unless a temporary set is switched in.
    const EquipmentData& Data() const { return *_currentEquipment; }
    EquipSetUpType CurrentEquipmentType() const { return _currentEquipmentType; }
    // The set a later switch to CollabTemp or PetShowcaseTemp makes active (its owner gives it first).
    void UpdateTempEquipment(EquipmentData newEquipmentSet);
    // Makes the saved set (PlayerMain) or the temporary set active; nothing when PlayerMain is asked
    // while it is active. `animate` is for the screens that follow the change.
    void ChangeEquipment(EquipSetUpType setUpType, bool animate);
    // The item of `slot`; throws KeyNotFoundException for a slot not in the map.
    const std::optional<UnStackableGameResourceItem>& At(EquipType slot) const;
    // Puts `item` in `slot` of the active set (none: empties it).
    void Equip(EquipType slot, std::optional<UnStackableGameResourceItem> item);

    // Fills the set of a new player: for each entry whose item is a unique-item definition, in order, a
    // new item (new GUID, the record the definition makes for the entry's grade) in the entry's slot; a
    // later entry for a slot replaces an earlier one, other entries are skipped. `parts` gives part
    // records their level-0 stats; the resolver reaches what the records' creation needs.
    void SetupDefaultEquipment(const DefaultEquipmentData& data, engine::Container& resolver,
                               PartsModule* parts);
    // The same set, put into `slots` (the provider of a new player's record fills it so).
    static void FillDefaultEquipment(EquipmentData& slots, const DefaultEquipmentData& data,
                                     engine::Container& resolver, PartsModule* parts);

    // Whether the slot holds an item.
    bool IsEquipped(EquipType slot) const;
    // The part records in Gadget1 to Gadget5, in slot order.
    std::vector<PartInSlot> GetGadgetParts() const;
    // Those whose stats hold `type`.
    std::vector<PartInSlot> GetGadgetParts(ParamType type) const;
    // The parts in gadget or gamepad slots whose stats hold `type`.
    std::vector<PartInSlot> GetGadgetsOrGamepad(ParamType type) const;
    // The parts in the weapon slots (MainWeapon to SecondWeapon4).
    std::vector<PartInSlot> GetWeaponParts() const;
    // The part record in `slot`, or null.
    const IPartInventoryData* PartIn(EquipType slot) const;
    // Calls visit(part, slot) for every equipped part, in slot order, without collecting them.
    template <class F>
    void ForEachPart(F&& visit) const {
        for (const auto& [slot, item] : Data()) {
            if (const IPartInventoryData* part = PartIn(slot)) visit(*part, slot);
        }
    }
    // The gadget slots Gadget1 to Gadget5.
    static bool IsGadget(EquipType slot) {
        return static_cast<int>(slot) >= static_cast<int>(EquipType::Gadget1) &&
               static_cast<int>(slot) <= static_cast<int>(EquipType::Gadget5);
    }

private:
    std::unique_ptr<EquipmentModuleState> _ownState;
    EquipmentModuleState* _state;
    EquipmentData _tempEquipment;
    // The saved map itself while PlayerMain is active, so changes to it are saved.
    EquipmentData* _currentEquipment;
    EquipSetUpType _currentEquipmentType = EquipSetUpType::PlayerMain;
};

}  // namespace game
