/*
 * Keeps WayPointManager's shared list in step with the scene: a waypoint enters on enable and
 * leaves on disable.
 */
#include "game/Battle/Enemies/WayPoints/WayPoint.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/WayPoints/WayPointManager.h"

namespace game {

std::string_view WayPoint::Name() const {
    return GetObject().Name();
}

void WayPoint::OnEnable() {
    WayPointManager::Add(*this);
}

void WayPoint::OnDisable() {
    WayPointManager::Remove(*this);
}

}  // namespace game
