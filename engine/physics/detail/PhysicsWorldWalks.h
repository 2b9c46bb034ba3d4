#pragma once

// The candidate walks of the physics world's queries and trigger events (included by its .cpp files).

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

template <class Visit>
void PhysicsWorld::ForEachCandidate(const detail::SpatialGrid::CellRange& range, std::uint32_t stamp,
                                    Visit&& visit) {
    for (int id : _large) {
        Proxy& proxy = _proxies[std::size_t(id)];
        if (proxy.stamp == stamp) continue;
        proxy.stamp = stamp;
        if (!visit(id)) return;
    }
    const detail::SpatialGrid::CellRange& occupied = _grid.Occupied();
    const detail::SpatialGrid::CellRange cells{std::max(range.minX, occupied.minX), std::max(range.minZ, occupied.minZ),
                                               std::min(range.maxX, occupied.maxX), std::min(range.maxZ, occupied.maxZ)};
    if (cells.IsEmpty()) return;
    if (cells.CellCount() > std::int64_t(_proxies.size())) {
        // A query larger than the world: every collider is a candidate.
        for (int id = 0; id < int(_proxies.size()); ++id) {
            Proxy& proxy = _proxies[std::size_t(id)];
            if (!proxy.collider || proxy.stamp == stamp) continue;
            proxy.stamp = stamp;
            if (!visit(id)) return;
        }
        return;
    }
    for (int z = cells.minZ; z <= cells.maxZ; ++z) {
        for (int x = cells.minX; x <= cells.maxX; ++x) {
            for (int id : _grid.Cell(x, z)) {
                Proxy& proxy = _proxies[std::size_t(id)];
                if (proxy.stamp == stamp) continue;
                proxy.stamp = stamp;
                if (!visit(id)) return;
            }
        }
    }
}

template <class VisitCell>
void PhysicsWorld::WalkRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                           VisitCell&& visitCell) const {
    const detail::SpatialGrid::CellRange& occupied = _grid.Occupied();
    if (occupied.IsEmpty()) return;
    const float size = _grid.CellSize();
    // Clip the ray to the occupied cells (x and z) and to [0, maxDistance].
    float enter = 0.0f;
    float exit = maxDistance;
    const float low[2] = {float(occupied.minX) * size, float(occupied.minZ) * size};
    const float high[2] = {float(occupied.maxX + 1) * size, float(occupied.maxZ + 1) * size};
    const float start[2] = {origin.x, origin.z};
    const float along[2] = {direction.x, direction.z};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(along[axis]) < 1e-12f) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return;
            continue;
        }
        float t1 = (low[axis] - start[axis]) / along[axis];
        float t2 = (high[axis] - start[axis]) / along[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
    }
    if (enter > exit) return;

    const float entryX = origin.x + direction.x * enter;
    const float entryZ = origin.z + direction.z * enter;
    int x = std::clamp(_grid.CellCoordinate(entryX), occupied.minX, occupied.maxX);
    int z = std::clamp(_grid.CellCoordinate(entryZ), occupied.minZ, occupied.maxZ);
    const int stepX = direction.x > 0.0f ? 1 : -1;
    const int stepZ = direction.z > 0.0f ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    const bool movesX = std::fabs(direction.x) >= 1e-12f;
    const bool movesZ = std::fabs(direction.z) >= 1e-12f;
    float nextX = movesX ? (float(direction.x > 0.0f ? x + 1 : x) * size - origin.x) / direction.x : inf;
    float nextZ = movesZ ? (float(direction.z > 0.0f ? z + 1 : z) * size - origin.z) / direction.z : inf;
    const float deltaX = movesX ? size / std::fabs(direction.x) : inf;
    const float deltaZ = movesZ ? size / std::fabs(direction.z) : inf;
    while (true) {
        const float cellExit = std::min({nextX, nextZ, exit});
        if (!visitCell(_grid.Cell(x, z), cellExit) || cellExit >= exit) return;
        if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
            if (x < occupied.minX || x > occupied.maxX) return;
        } else {
            z += stepZ;
            nextZ += deltaZ;
            if (z < occupied.minZ || z > occupied.maxZ) return;
        }
    }
}

}  // namespace engine
