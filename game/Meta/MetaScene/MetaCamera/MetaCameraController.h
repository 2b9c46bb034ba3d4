#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Player/PlayerInventoryView.h"
#include "game/Utils/CameraViewSettings.h"

namespace game {

// The meta scene's camera framings per view for the equipped chair, and the camera that renders the
// collaboration window. This form answers no framing until the hub's camera settings exist (the
// player's stage then keeps its current framing).
class MetaCameraController {
public:
    virtual ~MetaCameraController() = default;

    // The framing of `view` for the chair equipped now; none when there is none.
    virtual std::optional<CameraViewSettings> GetConfig(PlayerInventoryView view);
    void SetCollabCamera(engine::Camera* camera) { _collabWindowCamera = camera; }
    engine::Camera* CollabWindowCamera() const { return _collabWindowCamera.Get(); }

private:
    engine::Ref<engine::Camera> _collabWindowCamera;
};

}  // namespace game
