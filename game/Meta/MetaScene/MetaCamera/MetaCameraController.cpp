/*
 * Looks up the framing for the equipped chair anew on each call: GetConfig takes the part from
 * PlayerChair and hands it to the config with the view, so a change of equipment shows in the next
 * answer.
 */
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraSettingsConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

const PartInventoryData* MetaCameraController::PlayerChair() const {
    if (!_equipment) return nullptr;
    std::optional<UnStackableGameResourceItem> chair;
    if (!_equipment->TryGetEquipment(EquipType::PartBody, chair, false) || !chair) return nullptr;
    // Item data of another type gives null, which GetConfig treats like an empty slot.
    return dynamic_cast<const PartInventoryData*>(chair->ItemData.get());
}

std::optional<CameraViewSettings> MetaCameraController::GetConfig(PlayerInventoryView view) {
    if (!_config) return std::nullopt;
    const PartInventoryData* chair = PlayerChair();
    CameraViewSettings settings;
    if (chair && _config->TryGetCameraViewSettings(*chair, view, settings)) return settings;
    // A missing chair ends up here too and is logged as "none".
    const std::string chairText =
        chair ? chair->DefId() + " " + std::string(engine::EnumName(chair->Tier())) : "none";
    engine::Log::Error("View doest exists! " + chairText + " " + std::string(engine::EnumName(view)));
    return std::nullopt;
}

}  // namespace game
