/*
 * Holds which item sits in which equipment slot and moves items between the slots and the wallet.
 * There are two sets, the saved one and a temporary one, and the current set-up type decides which
 * of them the ordinary reads and changes use; methods that speak of real equipment, and the rarity
 * and experience totals, go to the saved set directly. Equipping returns the previous item to the
 * wallet, takes the new one out, and then publishes the change and reports it to analytics. An
 * emptied slot keeps its key with an empty value, so a present key does not mean an equipped item.
 */
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/EnumExtensions.h"

namespace game {
namespace {

// Compares the numeric values of the slots, both ends included, so it holds only while the slots
// of a range are numbered consecutively.
bool InRange(EquipType slot, EquipType first, EquipType last) {
    return static_cast<int>(slot) >= static_cast<int>(first) &&
           static_cast<int>(slot) <= static_cast<int>(last);
}

bool HasStat(const IPartInventoryData& part, ParamType type) {
    return part.Stats().contains(type);
}

// The common filter of the part queries: an empty slot, an item without data and an item that is
// not usable all give null. The pointer belongs to the item, so it must not outlive the slot's
// content.
const IPartInventoryData* UsablePart(const std::optional<UnStackableGameResourceItem>& item) {
    if (!item || !item->ItemData || !item->ItemData->IsUsable()) return nullptr;
    return item->ItemData->AsPart();
}

// Every slot value but None, ascending.
constexpr EquipType AllSlots[] = {
    EquipType::MainWeapon,    EquipType::SecondWeapon, EquipType::SecondWeapon2, EquipType::SecondWeapon3,
    EquipType::SecondWeapon4, EquipType::Gadget1,      EquipType::Gadget2,       EquipType::Gadget3,
    EquipType::Gadget4,       EquipType::Gadget5,      EquipType::PartBody,      EquipType::PartGamepad,
    EquipType::Pet,           EquipType::Pet2,         EquipType::Pet3,          EquipType::PetAD};

}  // namespace

// Without a wallet and definitions Equip refuses every item; slots can still be filled through
// PutInSlot.
EquipmentModule::EquipmentModule() : _ownState(std::make_unique<EquipmentModuleState>()) {}

EquipmentModule::EquipmentModule(LazyState<EquipmentModuleState>& state, GameResourcesModule& wallet,
                                 IDefinitionsProvider& definitions,
                                 engine::IPublisher<EquipmentChanged>& equipmentChanged,
                                 engine::IPublisher<FeatureChangeEvent>& featureChanged,
                                 IAnalyticsProvider& analytics, engine::Container& resolver,
                                 PartsModule& parts)
    : _state(&state),
      _wallet(&wallet),
      _definitions(&definitions),
      _equipmentChanged(&equipmentChanged),
      _featureChanged(&featureChanged),
      _analytics(&analytics),
      _resolver(&resolver),
      _parts(&parts) {
    engine::Log::Debug("Create module: game::EquipmentModule");
}

// The wired module has no _ownState, so the lazy record must be tested first.
EquipmentModuleState& EquipmentModule::State() {
    return _state ? _state->Value() : *_ownState;
}

// The cast is needed because State() is not const; callers still get the set read-only.
const EquipmentModule::EquipmentData& EquipmentModule::Saved() const {
    return const_cast<EquipmentModule*>(this)->State().equippedItems;
}

// Any set-up type other than PlayerMain selects the temporary set.
const EquipmentModule::EquipmentData& EquipmentModule::Data() const {
    return _currentEquipmentType == EquipSetUpType::PlayerMain ? Saved() : _tempEquipment;
}

// The writable form of Data(), so reads and changes cannot disagree about the active set. Casting
// const away is valid because both sets are non-const objects.
EquipmentModule::EquipmentData& EquipmentModule::Active() {
    return const_cast<EquipmentData&>(Data());
}

// Each slot change also counts as a change of the Parts feature, pets included. Either publisher
// may be absent.
void EquipmentModule::Publish(EquipType slot, bool animate) {
    if (_equipmentChanged) _equipmentChanged->Publish(EquipmentChanged{slot, animate});
    if (_featureChanged) _featureChanged->Publish(FeatureChangeEvent{GameFeature::Parts});
}

void EquipmentModule::ReturnToWallet(const UnStackableGameResourceItem& item) {
    // A temporary copy never enters the wallet.
    if (item.Virtual || !_wallet) return;
    // The wallet takes a shared pointer while the slots hold items by value, hence the new copy.
    // It keeps its Guid, by which it can be found and equipped again.
    _wallet->AddUnStackable(std::make_shared<UnStackableGameResourceItem>(item), "");
}

// Only an item that lies in the wallet can be equipped by its id; an item already in a slot has
// left the wallet.
bool EquipmentModule::Equip(EquipType e, const engine::Guid& itemId) {
    std::shared_ptr<UnStackableGameResourceItem> item;
    if (!_wallet || !_wallet->TryGetByGuid(itemId, item)) return false;
    return Equip(e, item, true);
}

bool EquipmentModule::Equip(EquipType e, const std::shared_ptr<UnStackableGameResourceItem>& res,
                            bool animateUI) {
    if (!res || !res->ItemData || !_definitions) return false;
    GameResourceBase* definition = nullptr;
    if (!_definitions->TryGet(res->ItemData->DefId(), definition) ||
        !EquipTypeExtensions::CanEquip(e, definition))
        return false;
    EquipType held = EquipType::None;
    std::optional<UnStackableGameResourceItem> found;
    // An item cannot sit in two slots, so one held elsewhere is refused. Putting it again into its
    // own slot is allowed except for the chair, where going on would empty the weapon and gadget
    // slots for no change.
    if (IsEquipped(res->Guid, held, found) && (e == EquipType::PartBody || held != e)) return false;

    EquipmentData& active = Active();
    if (e == EquipType::PartBody) {
        // A new chair opens its own weapon and gadget slots.
        std::vector<EquipType> others;
        // The slots are gathered first because UnEquip changes the set and publishes messages,
        // which must not happen while the set is being iterated. The gamepad and the pets do not
        // depend on the chair and stay.
        for (const auto& [slot, item] : active) {
            if (slot != EquipType::PartBody && slot != EquipType::PartGamepad &&
                !EquipTypeExtensions::IsPet(slot))
                others.push_back(slot);
        }
        for (EquipType slot : others) UnEquip(slot, false);
    }
    // Must come before the assignment, which overwrites the previous item; otherwise that item
    // would be lost.
    if (auto taken = active.find(e); taken != active.end() && taken->second) ReturnToWallet(*taken->second);
    active[e] = *res;
    // Must come after the return above. When an item is equipped again into its own slot, the
    // return has just added it to the wallet and this call takes it out, so it does not exist
    // twice.
    if (_wallet) _wallet->RemoveUnStackable(res->Guid, "");
    // Sent last, when slot and wallet already agree, so a subscriber reads the finished state.
    Publish(e, animateUI);
    ReportEquipped(*res);
    return true;
}

// Parts and pets are reported with different parameters; an item that is neither is not reported.
void EquipmentModule::ReportEquipped(const UnStackableGameResourceItem& item) {
    if (!_analytics) return;
    if (const auto* part = dynamic_cast<const IPartInventoryData*>(item.ItemData.get())) {
        const PartExpConfig* row = _parts ? _parts->FindExpRow(*part) : nullptr;
        // The event carries this level plus one: level 0 is sent as 1, and so is a part without an
        // experience row.
        const std::int32_t level = row ? row->LevelOf(part->TotalExp()) : 0;
        _analytics->TrackEvent(
            "ItemEquipped",
            AnalyticsParameters{
                {"ItemType", AnalyticsEnum{EnumExtensions::ToStringCached(part->Type())}},
                {"ID", part->DefId()},
                {"Tier", AnalyticsEnum{EnumExtensions::ToStringCached(part->Tier())}},
                {"Star", part->Stars()},
                {"UpgradeLevel", level + 1},
                {"Rarity", AnalyticsEnum{EnumExtensions::ToStringCached(part->RarityGrade())}}},
            AnalyticsNetworkType::DefaultNetworks);
    } else if (const auto* pet = dynamic_cast<const PetInventoryData*>(item.ItemData.get())) {
        _analytics->TrackEvent(
            "ItemEquipped",
            AnalyticsParameters{
                {"ItemType", std::string("Pet")}, {"ID", pet->DefId()}, {"UpgradeLevel", pet->Lvl()}},
            AnalyticsNetworkType::DefaultNetworks);
    }
}

bool EquipmentModule::UnEquip(EquipType type, bool silence) {
    EquipmentData& active = Active();
    const auto found = active.find(type);
    if (found == active.end() || !found->second) return false;
    // Copied before the reset, which destroys the slot's own item. The slot is emptied before the
    // wallet gets the item, so the two never hold it at once.
    const UnStackableGameResourceItem item = *found->second;
    // The key stays in the set with an empty value. At() therefore still works for this slot, and
    // ChangeEquipment still finds an emptied chair slot.
    found->second.reset();
    ReturnToWallet(item);
    if (!silence) Publish(type, true);
    return true;
}

void EquipmentModule::ChangeEquipment(EquipSetUpType setUpType, bool animate) {
    // Only main to main is skipped. Choosing a temporary type again publishes everything anew, as
    // UpdateTempEquipment may have replaced the set in the meantime.
    if (setUpType == EquipSetUpType::PlayerMain && _currentEquipmentType == EquipSetUpType::PlayerMain)
        return;
    _currentEquipmentType = setUpType;
    const EquipmentData& active = Data();
    // Tests for the key and not for an item: an emptied chair slot still refreshes all slots,
    // while a set without the key switches silently.
    if (!active.contains(EquipType::PartBody)) return;
    // The chair is announced ahead of the other slots and then once more in its turn in the list.
    Publish(EquipType::PartBody, animate);
    for (EquipType slot : AllSlots) Publish(slot, animate);
}

// Replaces the temporary set without any message or wallet change. Call it before ChangeEquipment,
// so that the messages sent there find the new set.
void EquipmentModule::UpdateTempEquipment(EquipmentData newEquipmentSet) {
    _tempEquipment = std::move(newEquipmentSet);
}

bool EquipmentModule::IsEquipped(const engine::Guid& dataGuid, EquipType& eType,
                                 std::optional<UnStackableGameResourceItem>& item) const {
    for (const auto& [slot, held] : Data()) {
        if (held && held->Guid == dataGuid) {
            eType = slot;
            item = held;
            return true;
        }
    }
    // A miss overwrites both outputs, so no value from an earlier call survives in them.
    eType = static_cast<EquipType>(0);
    item.reset();
    return false;
}

// For callers that do not need the item; slot is overwritten on a miss too.
bool EquipmentModule::IsItemEquipped(const engine::Guid& itemGuid, EquipType& slot) const {
    std::optional<UnStackableGameResourceItem> item;
    return IsEquipped(itemGuid, slot, item);
}

bool EquipmentModule::IsEquipped(EquipType type, bool useRealEquipment) const {
    const EquipmentData& set = useRealEquipment ? Saved() : Data();
    const auto found = set.find(type);
    return found != set.end() && found->second.has_value();
}

// The active set wins, and the saved one is asked only when the slot is empty there. With a
// temporary set that has no gamepad, for example, the flag yields the player's own gamepad. A miss
// leaves item empty.
bool EquipmentModule::TryGetEquipment(EquipType type, std::optional<UnStackableGameResourceItem>& item,
                                      bool alsoCheckInRealEquipment) const {
    const auto found = Data().find(type);
    if (found != Data().end() && found->second) {
        item = found->second;
        return true;
    }
    if (alsoCheckInRealEquipment) return TryGetPartInRealEquipment(type, item);
    item.reset();
    return false;
}

bool EquipmentModule::TryGetPartInRealEquipment(EquipType equipType,
                                                std::optional<UnStackableGameResourceItem>& part) const {
    const auto found = Saved().find(equipType);
    part = found != Saved().end() ? found->second : std::nullopt;
    return part.has_value();
}

// Stricter than the overload it calls: an item that is not a usable part also gives nothing.
std::optional<EquippedPart> EquipmentModule::TryGetPartInRealEquipment(EquipType slot) const {
    std::optional<UnStackableGameResourceItem> item;
    if (!TryGetPartInRealEquipment(slot, item)) return std::nullopt;
    const IPartInventoryData* part = UsablePart(item);
    if (!part) return std::nullopt;
    return EquippedPart{part->DefId(), part->Tier(), part->Stars(), part->RarityGrade()};
}

// Weapons may repeat, while other items may be in one slot only, judged by definition id. With a
// gadget in Gadget1, another of the same id is refused for Gadget2 but accepted for Gadget1, since
// the target slot is skipped. Equip does not apply this rule itself.
bool EquipmentModule::CanEquip(EquipType e, const ResourceData& res) const {
    if (!EquipTypeExtensions::CanEquip(e, res.resource)) return false;
    if (EquipTypeExtensions::IsWeapon(e)) return true;
    for (const auto& [slot, item] : Data()) {
        if (slot == e || !item || !item->ItemData) continue;
        if (item->ItemData->DefId() == res.resource->Id()) return false;
    }
    return true;
}

// Proposes a slot for a part; pets and other items get none. The chair and the gamepad have one
// slot each, which is returned even when taken, so the new part replaces the old.
std::optional<EquipType> EquipmentModule::GetEquipmentSlot(const UnStackableGameResourceItem& item) const {
    const auto* part = dynamic_cast<const IPartInventoryData*>(item.ItemData.get());
    if (!part) return std::nullopt;
    switch (part->Type()) {
        case PartType::Body:
            return EquipType::PartBody;
        case PartType::Gamepad:
            return EquipType::PartGamepad;
        case PartType::Weapon:
            return GetSingleOrEmptySlot(EquipTypeExtensions::GetWeaponTypes(), PartType::Weapon);
        case PartType::Gadget:
            return GetSingleOrEmptySlot(EquipTypeExtensions::GetGadgetTypes(), PartType::Gadget);
    }
    return std::nullopt;
}

// The worn chair decides how many slots of a type are open, and only the first that many of
// allSlots are considered. If it opens 3 and the first two are taken, the third is returned; if
// all 3 are taken, or it opens none, there is no answer. Without a chair or its preset there is
// none either.
std::optional<EquipType> EquipmentModule::GetSingleOrEmptySlot(const std::vector<EquipType>& allSlots,
                                                               PartType type) const {
    const IPartInventoryData* chair = PartIn(EquipType::PartBody);
    const auto* preset =
        chair && _parts ? dynamic_cast<const BodyPartCharacteristics*>(_parts->GetPreset(*chair)) : nullptr;
    if (!preset || allSlots.empty()) return std::nullopt;
    std::size_t count = 0;
    for (PartType slot : preset->Slots) count += slot == type ? 1 : 0;
    // A single slot is returned even when taken, as there is no choice to make and the new part
    // replaces the old one.
    if (count == 1) return allSlots.front();
    for (std::size_t i = 0; i < count && i < allSlots.size(); ++i) {
        if (!IsEquipped(allSlots[i])) return allSlots[i];
    }
    return std::nullopt;
}

// Weapons and gadgets are compared with all slots of their type, not only those the worn chair
// opens. A value outside the enum throws.
bool EquipmentModule::PartAlreadyEquipped(const IPartInventoryData& partInventoryData,
                                          PartType partType) const {
    switch (partType) {
        case PartType::Body:
            return PartAlreadyEquipped(partInventoryData, EquipType::PartBody);
        case PartType::Gamepad:
            return PartAlreadyEquipped(partInventoryData, EquipType::PartGamepad);
        case PartType::Weapon:
            for (EquipType slot : EquipTypeExtensions::GetWeaponTypes()) {
                if (PartAlreadyEquipped(partInventoryData, slot)) return true;
            }
            return false;
        case PartType::Gadget:
            for (EquipType slot : EquipTypeExtensions::GetGadgetTypes()) {
                if (PartAlreadyEquipped(partInventoryData, slot)) return true;
            }
            return false;
    }
    throw engine::ArgumentException("partType: " + std::to_string(static_cast<int>(partType)) +
                                    " is no part type");
}

bool EquipmentModule::PartAlreadyEquipped(const IPartInventoryData& partInventoryData,
                                          EquipType equipType) const {
    const IPartInventoryData* held = PartIn(equipType);
    if (!held || !_parts) return false;
    try {
        // Compares the addresses of the groups, so two parts of different tiers count as the same
        // when their ids lead to one group. An id without a group matches nothing, hence the
        // catch.
        return &_parts->GetPartGroup(held->DefId()) == &_parts->GetPartGroup(partInventoryData.DefId());
    } catch (const engine::KeyNotFoundException&) {
        return false;
    }
}

// Throws only for a slot whose key is missing; a slot emptied by UnEquip returns an empty value,
// so callers must still test it.
const std::optional<UnStackableGameResourceItem>& EquipmentModule::At(EquipType slot) const {
    const auto found = Data().find(slot);
    if (found == Data().end()) {
        throw engine::KeyNotFoundException("The given key '" + std::string(engine::EnumToString(slot)) +
                                           "' was not present in the dictionary.");
    }
    return found->second;
}

// Writes the slot directly: no wallet exchange, no message, no analytics and no check that the
// item fits. A previous item is simply overwritten.
void EquipmentModule::PutInSlot(EquipType slot, std::optional<UnStackableGameResourceItem> item) {
    Active()[slot] = std::move(item);
}

// Fills the given set, not the module's own. Entries with no item or a stackable one are skipped,
// a later entry for the same slot replaces the earlier, and slots not named keep their content.
void EquipmentModule::FillDefaultEquipment(EquipmentData& slots, const DefaultEquipmentData& data,
                                           engine::Container& resolver) {
    for (const EquipData& entry : data.defaultEquipment) {
        const auto* unique = dynamic_cast<const IUnStackableItem*>(entry.Item());
        if (!unique) continue;
        std::shared_ptr<IInventoryData> record = unique->ToUnStackableInventoryData(entry.grade, resolver);
        // A new Guid for each item keeps them apart even when two entries name the same
        // definition.
        slots[entry.type] = UnStackableGameResourceItem(engine::Guid::NewGuid(), std::move(record));
    }
}

// The usable part in the slot of the active set, or null; the part lists below share this rule.
const IPartInventoryData* EquipmentModule::PartIn(EquipType slot) const {
    const auto found = Data().find(slot);
    return found == Data().end() ? nullptr : UsablePart(found->second);
}

std::vector<PartInSlot> EquipmentModule::GetGadgetParts() const {
    std::vector<PartInSlot> parts;
    for (const auto& [slot, item] : Data()) {
        if (!InRange(slot, EquipType::Gadget1, EquipType::Gadget5)) continue;
        if (const IPartInventoryData* part = PartIn(slot)) parts.emplace_back(part, slot);
    }
    return parts;
}

std::vector<PartInSlot> EquipmentModule::GetGadgetParts(ParamType type) const {
    std::vector<PartInSlot> parts;
    for (const PartInSlot& entry : GetGadgetParts()) {
        if (HasStat(*entry.first, type)) parts.push_back(entry);
    }
    return parts;
}

// Like the gadget list with a stat filter, but the gamepad counts too.
std::vector<PartInSlot> EquipmentModule::GetGadgetsOrGamepad(ParamType type) const {
    std::vector<PartInSlot> parts;
    for (const auto& [slot, item] : Data()) {
        if (!EquipTypeExtensions::IsGadgetOrGamepad(slot)) continue;
        const IPartInventoryData* part = PartIn(slot);
        if (part && HasStat(*part, type)) parts.emplace_back(part, slot);
    }
    return parts;
}

std::vector<PartInSlot> EquipmentModule::GetWeaponParts() const {
    std::vector<PartInSlot> parts;
    for (const auto& [slot, item] : Data()) {
        if (!EquipTypeExtensions::IsWeapon(slot)) continue;
        if (const IPartInventoryData* part = PartIn(slot)) parts.emplace_back(part, slot);
    }
    return parts;
}

// Lists pets whose definition is found; a pet with an unknown id is left out here although
// GetPetsSlot still counts its slot as taken. Each entry carries a copy of the slot's item.
std::vector<std::pair<EquipType, ResourceData>> EquipmentModule::GetPets(bool useRealEquipment) const {
    std::vector<std::pair<EquipType, ResourceData>> pets;
    if (!_definitions) return pets;
    const EquipmentData& set = useRealEquipment ? Saved() : Data();
    for (EquipType slot : EquipTypeExtensions::PetTypes) {
        const auto found = set.find(slot);
        if (found == set.end() || !found->second || !found->second->ItemData) continue;
        PetConfig* pet = nullptr;
        if (!_definitions->TryGet(found->second->ItemData->DefId(), pet)) continue;
        pets.emplace_back(
            slot,
            ResourceData(pet, 1, false, std::make_shared<UnStackableGameResourceItem>(*found->second), true));
    }
    return pets;
}

// First the taken slots, then the number of pet slots in all.
std::pair<std::int32_t, std::int32_t> EquipmentModule::GetPetsSlot(bool useRealEquipment) const {
    std::int32_t taken = 0;
    for (EquipType slot : EquipTypeExtensions::PetTypes) taken += IsEquipped(slot, useRealEquipment) ? 1 : 0;
    return {taken, EquipTypeExtensions::PetTypesCount};
}

// Reads the saved set even while a temporary one is active, so a trial set-up does not affect the
// result.
std::vector<RarityType> EquipmentModule::GetPartsRarities() const {
    std::vector<RarityType> rarities;
    for (const auto& [slot, item] : Saved()) {
        if (const IPartInventoryData* part = UsablePart(item)) rarities.push_back(part->RarityGrade());
    }
    return rarities;
}

std::int64_t EquipmentModule::GetPartsCumulativeExperience() const {
    // Summed in 64 bits, so adding up several parts' experience has room beyond the 32-bit range.
    std::int64_t sum = 0;
    for (const auto& [slot, item] : Saved()) {
        if (const IPartInventoryData* part = UsablePart(item)) sum += part->TotalExp();
    }
    return sum;
}

// Leaves at most one gadget of each part group in the active set. If Gadget1 and Gadget3 hold
// parts of one group, the one met first stays and the other goes back to the wallet unless it is
// virtual.
void EquipmentModule::Start() {
    if (!_parts) return;
    std::set<const PartTiersGroup*> seen;
    std::vector<EquipType> duplicates;
    for (const auto& [slot, item] : Data()) {
        if (!IsGadget(slot)) continue;
        const IPartInventoryData* part = PartIn(slot);
        if (!part) continue;
        const PartTiersGroup* group = nullptr;
        try {
            group = &_parts->GetPartGroup(part->DefId());
        } catch (const engine::KeyNotFoundException&) {
            // A part without a group cannot be compared, so it stays where it is.
            continue;
        }
        // The insertion fails when the group was seen before, which marks this slot as the
        // duplicate.
        if (!seen.insert(group).second) duplicates.push_back(slot);
    }
    // Done after the loop, which must not change the set it walks, and silently, so no messages go
    // out for this tidying.
    for (EquipType slot : duplicates) UnEquip(slot, true);
}

}  // namespace game
