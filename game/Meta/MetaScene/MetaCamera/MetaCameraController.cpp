#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"

namespace game {

std::optional<CameraViewSettings> MetaCameraController::GetConfig(PlayerInventoryView) {
    return std::nullopt;
}

}  // namespace game
