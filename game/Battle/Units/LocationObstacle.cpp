/*
 * Keeps one static list of enabled obstacles, filled and emptied by the enable and disable
 * callbacks, and answers range queries from it by squared distance.
 */
#include "game/Battle/Units/LocationObstacle.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

bool LocationObstacle::IsAnyInRange(const engine::Vector3& point, float range) {
    // A range of 5 reaches 6 units from the obstacle's position; height is ignored.
    const float reach = range + 1;
    for (const LocationObstacle* obstacle : locationObstacles) {
        const engine::Vector3 p = obstacle->GetTransform().Position();
        const float dx = p.x - point.x;
        const float dz = p.z - point.z;
        if (dx * dx + dz * dz <= reach * reach) return true;
    }
    return false;
}

void LocationObstacle::Awake() {
    // Without a layer of that name the object keeps its current one.
    if (const auto layer = engine::LayerMask::TryNameToLayer("ObstacleHit")) GetObject().SetLayer(*layer);
}

void LocationObstacle::OnEnable() {
    locationObstacles.push_back(this);
}

void LocationObstacle::OnDisable() {
    std::erase(locationObstacles, this);
}

}  // namespace game
