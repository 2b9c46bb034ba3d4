#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace game {

class WayPoint;

// The enabled waypoints, in the order they were enabled. Main thread only.
class WayPointManager {
public:
    static void Add(WayPoint& point) { wayPoints.push_back(&point); }
    static void Remove(WayPoint& point);
    static std::span<WayPoint* const> All() { return wayPoints; }

    // The first waypoint of that name.
    static bool TryGetByName(std::string_view name, WayPoint*& result);
    // The nearest waypoint on the ground whose name is in `includeList` (any when it is empty) and not in
    // `excludeList`; the first of equally near ones.
    static bool TryGetNearest(const engine::Vector3& position, WayPoint*& result,
                              std::span<const std::string> includeList,
                              std::span<const std::string> excludeList);

private:
    static inline std::vector<WayPoint*> wayPoints;
};

}  // namespace game
