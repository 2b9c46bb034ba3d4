/*
 * Each way point keeps itself registered with WayPointManager while it is enabled, and takes its
 * name from its scene object.
 */
#include "game/Battle/LevelSpace/WayPoints/WayPoint.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/WayPoints/WayPointManager.h"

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
