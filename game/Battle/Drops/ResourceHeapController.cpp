/*
 * Sums tapped drops per resource in AddToHeap and pays the sums out in CollectHeap. The camera and
 * press point must be set before CanBeAddedToHeap can give a useful answer.
 */
#include "game/Battle/Drops/ResourceHeapController.h"

#include "engine/render/Camera.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Drops/GameResourceObject.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

bool ResourceHeapController::CanBeAddedToHeap(const engine::Vector3& position) const {
    if (!_camera) return false;
    return glm::distance(_camera->WorldToScreenPoint(position), _point) < Radius;
}

// Drops of 3 and 5 of one resource become a single entry of 8. The drop itself is not marked as
// credited here.
void ResourceHeapController::AddToHeap(const GameResourceObject& res) {
    const GameResourceBase* resource = res.GameRes();
    if (!resource) return;
    for (auto& [key, amount] : _heap) {
        if (key == resource) {
            amount += static_cast<float>(res.Count());
            return;
        }
    }
    _heap.emplace_back(resource, static_cast<float>(res.Count()));
}

void ResourceHeapController::CollectHeap() {
    // Taken first: crediting may lead to further taps being handled.
    const auto heap = std::move(_heap);
    // A moved-from vector has unspecified contents, so it is cleared explicitly.
    _heap.clear();
    const std::string_view mode = engine::EnumName(_idleLevelDataHolder.Mode);
    for (const auto& [resource, amount] : heap)
        _battleResourceController.Add(*resource, amount, mode, true, false);
}

}  // namespace game
