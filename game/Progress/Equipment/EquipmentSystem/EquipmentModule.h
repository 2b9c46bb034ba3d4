#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleState.h"
#include "game/Progress/Equipment/EquipmentSystem/IRealEquipment.h"
#include "game/Progress/Equipment/Parts/IEquipmentService.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"

namespace engine {
class Container;
}

namespace game {

class DefaultEquipmentData;
class GameResourcesModule;
class IAnalyticsProvider;
class IDefinitionsProvider;
class IPartInventoryData;
class PartsModule;

// A part equipped in a slot.
using PartInSlot = std::pair<const IPartInventoryData*, EquipType>;

// What the player character wears: one item per slot. The saved set is the player's own; a temporary set
// can be switched in for side modes. Equipping moves an owned item from the wallet into a slot,
// unequipping moves it back; each change is published (EquipmentChanged, then FeatureChangeEvent with
// Parts). The energy limit is not checked here (the screens ask EquipmentEnergy first). Main thread only.
class EquipmentModule : public IModule,
                        public IEquipmentService,
                        public IRealEquipment,
                        public IAfterAuthStartable {
public:
    // Every slot with its item; an entry may hold no item.
    using EquipmentData = decltype(EquipmentModuleState::equippedItems);
    // Which set is active: the saved one, or the temporary one a side mode fights with.
    enum class EquipSetUpType : std::int32_t { PlayerMain = 0, CollabTemp = 1, PetShowcaseTemp = 2 };

    // Over a record of its own that nothing saves and without services: only set-up through PutInSlot
    // (sandboxes, tests).
    EquipmentModule();
    // Over the saved record (read on first use); logs "Create module: game::EquipmentModule".
    EquipmentModule(LazyState<EquipmentModuleState>& state, GameResourcesModule& wallet,
                    IDefinitionsProvider& definitions, engine::IPublisher<EquipmentChanged>& equipmentChanged,
                    engine::IPublisher<FeatureChangeEvent>& featureChanged, IAnalyticsProvider& analytics,
                    engine::Container& resolver, PartsModule& parts);

    EquipmentModuleState& State() override;
    // The active set: the saved one unless a temporary set is switched in.
    const EquipmentData& Data() const;
    const EquipmentData& CurrentEquipment() const { return Data(); }
    EquipSetUpType CurrentEquipmentType() const { return _currentEquipmentType; }

    // Equips the wallet's item with that id (animated); false when the wallet has none.
    bool Equip(EquipType e, const engine::Guid& itemId);
    // Equips `res` in slot `e`: false, with no change, for a definition id the definitions lack, a slot the
    // definition does not fit, or an item already equipped (for PartBody anywhere, else in another slot). A
    // chair unequips every weapon and gadget first; an item already in `e` goes back to the wallet
    // silently. The item leaves the wallet, EquipmentChanged (Animate = animateUI) and FeatureChangeEvent
    // are published and "ItemEquipped" is reported.
    bool Equip(EquipType e, const std::shared_ptr<UnStackableGameResourceItem>& res, bool animateUI);
    // Empties the slot of the active set, keeping its key; the item goes back to the wallet (a virtual one
    // does not). Unless `silence`, publishes EquipmentChanged (animated) and FeatureChangeEvent. False for
    // an empty slot.
    bool UnEquip(EquipType type, bool silence) override;
    // Switches sets (below in the .cpp); nothing when PlayerMain is asked while it is active.
    void ChangeEquipment(EquipSetUpType setUpType, bool animate);
    // The set a later switch to CollabTemp or PetShowcaseTemp makes active (its owner gives it first).
    void UpdateTempEquipment(EquipmentData newEquipmentSet);

    // The first slot of the active set whose item has that id, with the item; false (slot 0, no item)
    // when none has.
    bool IsEquipped(const engine::Guid& dataGuid, EquipType& eType,
                    std::optional<UnStackableGameResourceItem>& item) const;
    bool IsItemEquipped(const engine::Guid& itemGuid, EquipType& slot) const override;
    // Whether the slot of the active set (or of the saved set) holds an item.
    bool IsEquipped(EquipType type) const { return IsEquipped(type, false); }
    bool IsEquipped(EquipType type, bool useRealEquipment) const;
    // The active set's item in the slot; when that is empty and `alsoCheckInRealEquipment`, the saved
    // set's.
    bool TryGetEquipment(EquipType type, std::optional<UnStackableGameResourceItem>& item,
                         bool alsoCheckInRealEquipment) const;
    // The saved set's item in the slot.
    bool TryGetPartInRealEquipment(EquipType equipType,
                                   std::optional<UnStackableGameResourceItem>& part) const;
    std::optional<EquippedPart> TryGetPartInRealEquipment(EquipType slot) const override;
    // Whether the resource fits the slot; for any slot but a weapon one, false when another slot holds an
    // item of the same definition.
    bool CanEquip(EquipType e, const ResourceData& res) const;
    // The slot a part goes to: PartBody, PartGamepad, or the single-or-empty weapon or gadget slot; none
    // for an item that is no part.
    std::optional<EquipType> GetEquipmentSlot(const UnStackableGameResourceItem& item) const;
    // By the chair's preset: with exactly one slot of `type`, the first of `allSlots` (taken or not);
    // with n slots, the first empty one of the first n, none when all are taken. None without a chair.
    std::optional<EquipType> GetSingleOrEmptySlot(const std::vector<EquipType>& allSlots,
                                                  PartType type) const;
    // Whether a slot of that part type (or that slot) holds a part of the same group. Throws
    // ArgumentException for a part type outside the four.
    bool PartAlreadyEquipped(const IPartInventoryData& partInventoryData, PartType partType) const;
    bool PartAlreadyEquipped(const IPartInventoryData& partInventoryData, EquipType equipType) const;

    // The item of `slot`; throws KeyNotFoundException for a slot not in the map.
    const std::optional<UnStackableGameResourceItem>& At(EquipType slot) const;
    // Puts `item` in `slot` of the active set (none: empties it), without the wallet or messages: for
    // set-up code (development battles, tests).
    void PutInSlot(EquipType slot, std::optional<UnStackableGameResourceItem> item);
    // Fills the set of a new player: for each entry whose item is a unique-item definition, in order, a
    // new item (new GUID, the record the definition makes for the entry's grade) in the entry's slot; a
    // later entry for a slot replaces an earlier one, other entries are skipped. Not in the wallet.
    static void FillDefaultEquipment(EquipmentData& slots, const DefaultEquipmentData& data,
                                     engine::Container& resolver);

    // The part records in Gadget1 to Gadget5, in slot order.
    std::vector<PartInSlot> GetGadgetParts() const;
    // Those whose stats hold `type`.
    std::vector<PartInSlot> GetGadgetParts(ParamType type) const;
    // The parts in gadget or gamepad slots whose stats hold `type`.
    std::vector<PartInSlot> GetGadgetsOrGamepad(ParamType type) const;
    // The parts in the weapon slots (MainWeapon to SecondWeapon4).
    std::vector<PartInSlot> GetWeaponParts() const;
    // For each pet slot of the active (or saved) set holding a pet: the slot and the pet as equipped.
    std::vector<std::pair<EquipType, ResourceData>> GetPets(bool useRealEquipment) const;
    // (pet slots holding an item, 3).
    std::pair<std::int32_t, std::int32_t> GetPetsSlot(bool useRealEquipment) const;
    // On the saved set: each part's rarity, and the sum of their experience.
    std::vector<RarityType> GetPartsRarities() const;
    std::int64_t GetPartsCumulativeExperience() const;
    // The usable part record in `slot` of the active set, or null (an empty slot, another kind of item, or
    // a saved part whose configuration is gone).
    const IPartInventoryData* PartIn(EquipType slot) const;
    // Calls visit(part, slot) for every usable equipped part, in slot order, without collecting them.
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

    // After sign-in: of the gadgets of one part group, the first in slot order stays and every later one
    // goes back to the wallet silently.
    void Start() override;

private:
    EquipmentData& Active();
    const EquipmentData& Saved() const;
    void Publish(EquipType slot, bool animate);
    void ReportEquipped(const UnStackableGameResourceItem& item);
    void ReturnToWallet(const UnStackableGameResourceItem& item);

    std::unique_ptr<EquipmentModuleState> _ownState;
    LazyState<EquipmentModuleState>* _state = nullptr;
    GameResourcesModule* _wallet = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    engine::IPublisher<EquipmentChanged>* _equipmentChanged = nullptr;
    engine::IPublisher<FeatureChangeEvent>* _featureChanged = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    engine::Container* _resolver = nullptr;
    PartsModule* _parts = nullptr;
    EquipmentData _tempEquipment;
    EquipSetUpType _currentEquipmentType = EquipSetUpType::PlayerMain;
};

}  // namespace game
