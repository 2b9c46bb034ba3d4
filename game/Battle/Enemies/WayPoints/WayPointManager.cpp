/*
 * Searches one static list of raw waypoint pointers, which the waypoints join and leave as they
 * are enabled and disabled. Both lookups scan it in list order, clear the result to null first and
 * return whether they found a match.
 */
#include "game/Battle/Enemies/WayPoints/WayPointManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/WayPoints/WayPoint.h"

namespace game {

void WayPointManager::Remove(WayPoint& point) {
    // Matches by address, keeps the order of the rest and does nothing when the point is not
    // listed.
    std::erase(wayPoints, &point);
}

bool WayPointManager::TryGetByName(std::string_view name, WayPoint*& result) {
    result = nullptr;
    for (WayPoint* point : wayPoints) {
        if (point->Name() == name) {
            result = point;
            return true;
        }
    }
    return false;
}

bool WayPointManager::TryGetNearest(const engine::Vector3& position, WayPoint*& result,
                                    std::span<const std::string> includeList,
                                    std::span<const std::string> excludeList) {
    result = nullptr;
    float best = std::numeric_limits<float>::max();
    for (WayPoint* point : wayPoints) {
        const std::string_view name = point->Name();
        if (!includeList.empty() && std::ranges::find(includeList, name) == includeList.end()) continue;
        // Exclusion wins: a name in both lists is skipped.
        if (std::ranges::find(excludeList, name) != excludeList.end()) continue;
        const engine::Vector3 p = point->GetTransform().Position();
        // Height is left out: from the origin, a point at (3, 10, 4) is 5 away.
        const float distance = std::hypot(p.x - position.x, p.z - position.z);
        if (distance < best) {
            best = distance;
            result = point;
        }
    }
    return result != nullptr;
}

}  // namespace game
