#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"

namespace game {
namespace {

bool InRange(EquipType slot, EquipType first, EquipType last) {
    return static_cast<int>(slot) >= static_cast<int>(first) &&
           static_cast<int>(slot) <= static_cast<int>(last);
}

bool HasStat(const IPartInventoryData& part, ParamType type) {
    return part.Stats().contains(type);
}

}  // namespace

EquipmentModule::EquipmentModule()
    : _ownState(std::make_unique<EquipmentModuleState>()),
      _state(_ownState.get()),
      _currentEquipment(&_state->equippedItems) {}

EquipmentModule::EquipmentModule(EquipmentModuleState& state)
    : _state(&state), _currentEquipment(&_state->equippedItems) {
    engine::Log::Debug("Create module: game::EquipmentModule");
}

void EquipmentModule::UpdateTempEquipment(EquipmentData newEquipmentSet) {
    _tempEquipment = std::move(newEquipmentSet);
}

void EquipmentModule::ChangeEquipment(EquipSetUpType setUpType, bool /*animate*/) {
    if (setUpType == EquipSetUpType::PlayerMain) {
        if (_currentEquipmentType == EquipSetUpType::PlayerMain) return;
        _currentEquipment = &_state->equippedItems;
    } else {
        _currentEquipment = &_tempEquipment;
    }
    _currentEquipmentType = setUpType;
}

const std::optional<UnStackableGameResourceItem>& EquipmentModule::At(EquipType slot) const {
    const auto found = Data().find(slot);
    if (found == Data().end()) {
        throw engine::KeyNotFoundException("The given key '" + std::string(engine::EnumToString(slot)) +
                                           "' was not present in the dictionary.");
    }
    return found->second;
}

void EquipmentModule::Equip(EquipType slot, std::optional<UnStackableGameResourceItem> item) {
    (*_currentEquipment)[slot] = std::move(item);
}

void EquipmentModule::SetupDefaultEquipment(const DefaultEquipmentData& data, engine::Container& resolver,
                                            PartsModule* parts) {
    FillDefaultEquipment(_state->equippedItems, data, resolver, parts);
}

void EquipmentModule::FillDefaultEquipment(EquipmentData& slots, const DefaultEquipmentData& data,
                                           engine::Container& resolver, PartsModule* parts) {
    for (const EquipData& entry : data.defaultEquipment) {
        const auto* unique = dynamic_cast<const IUnStackableItem*>(entry.Item());
        if (!unique) continue;
        std::shared_ptr<IInventoryData> record = unique->ToUnStackableInventoryData(entry.grade, resolver);
        if (auto* part = dynamic_cast<PartInventoryData*>(record.get()); part && parts)
            parts->SetLevelStats(*part, 0);
        slots[entry.type] = UnStackableGameResourceItem(engine::Guid::NewGuid(), std::move(record));
    }
}

bool EquipmentModule::IsEquipped(EquipType slot) const {
    const auto found = Data().find(slot);
    return found != Data().end() && found->second.has_value();
}

const IPartInventoryData* EquipmentModule::PartIn(EquipType slot) const {
    const auto found = Data().find(slot);
    if (found == Data().end() || !found->second) return nullptr;
    return dynamic_cast<const IPartInventoryData*>(found->second->ItemData.get());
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

std::vector<PartInSlot> EquipmentModule::GetGadgetsOrGamepad(ParamType type) const {
    std::vector<PartInSlot> parts;
    for (const auto& [slot, item] : Data()) {
        if (!InRange(slot, EquipType::Gadget1, EquipType::Gadget5) && slot != EquipType::PartGamepad)
            continue;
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

}  // namespace game
