#pragma once

#include <optional>

#include "engine/di/TypeList.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Player/PlayerInventoryView.h"
#include "game/Utils/CameraViewSettings.h"

namespace game {

class EquipmentModule;
class MetaCameraSettingsConfig;
class PartInventoryData;

// The meta scene's camera framings per view for the equipped chair, and the camera that renders the
// collaboration window. Without a config or an equipment it answers no framing (the player's stage then
// keeps its current framing).
class MetaCameraController {
public:
    using Dependencies = engine::TypeList<const MetaCameraSettingsConfig&, EquipmentModule&>;

    MetaCameraController() = default;
    MetaCameraController(const MetaCameraSettingsConfig& config, EquipmentModule& equipment)
        : _config(&config), _equipment(&equipment) {}
    virtual ~MetaCameraController() = default;

    // The part record of the chair in the PartBody slot; none when the slot is empty or holds no part.
    const PartInventoryData* PlayerChair() const;
    // The framing of `view` for the chair equipped now; none, with "View doest exists! {chair} {view}"
    // logged, when the config has none.
    virtual std::optional<CameraViewSettings> GetConfig(PlayerInventoryView view);
    void SetCollabCamera(engine::Camera* camera) { _collabWindowCamera = camera; }
    engine::Camera* CollabWindowCamera() const { return _collabWindowCamera.Get(); }

private:
    const MetaCameraSettingsConfig* _config = nullptr;
    EquipmentModule* _equipment = nullptr;
    engine::Ref<engine::Camera> _collabWindowCamera;
};

}  // namespace game
