/*
 * Narrows the physics world down to the colliders worth an exact test. ForEachCandidate serves
 * queries with a volume: it visits the `_large` list, then the grid cells of a range, filtered by
 * a functor such as NearSphere or NearSweep. WalkRay serves rays and steps through the cells in
 * the order the ray crosses them. Both stay within the grid's occupied range and stop as soon as
 * the visitor returns false.
 */
#pragma once

// The candidate walks of the physics world's queries and trigger events (included by its .cpp files).

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace detail {

// Whether a ray (unit direction) may meet the sphere (center, radius) within [0, reach].
inline bool RayMayMeet(const Vector3& origin, const Vector3& direction, float reach, const Vector3& center,
                       float radius) {
    const Vector3 m = center - origin;
    const float along = glm::dot(m, direction);
    // On the ray's line the sphere covers [along - radius, along + radius]. With along 12, radius
    // 1 and reach 10 it begins at 11, past the reach, and is dropped.
    if (along + radius < 0.0f || along - radius > reach) return false;
    // By Pythagoras this is the squared distance from the centre to the ray's line, which holds
    // only for a unit direction.
    return glm::dot(m, m) - along * along <= radius * radius;
}

// Candidates of a sphere query: cells that touch the sphere's circle on the ground plane, colliders
// whose bounding sphere touches it.
struct NearSphere {
    Vector3 center;
    float radius;
    bool operator()(const Vector3& at, float bound) const {
        const float reach = bound + radius;
        const float dx = at.x - center.x, dy = at.y - center.y, dz = at.z - center.z;
        return dx * dx + dy * dy + dz * dz <= reach * reach;
    }
    bool Cell(float x0, float z0, float size) const {
        // The gap on an axis is 0 while the centre lies within the cell's span; a cell from 10 to
        // 20 and a centre at 7 give 3.
        const float dx = std::max({x0 - center.x, 0.0f, center.x - (x0 + size)});
        const float dz = std::max({z0 - center.z, 0.0f, center.z - (z0 + size)});
        return dx * dx + dz * dz <= radius * radius;
    }
};

// Candidates of a swept sphere: colliders whose bounding sphere it may touch on the way.
struct NearSweep {
    // These are references, so a `reach` shortened during the walk applies to the candidates that
    // follow; the referenced values must outlive this object.
    const Vector3& origin;
    const Vector3& direction;
    const float& reach;
    float radius;
    bool operator()(const Vector3& at, float bound) const {
        return RayMayMeet(origin, direction, reach, at, bound + radius);
    }
    // Cells are not tested against the path, so the filtering rests on the bounding sphere test.
    bool Cell(float, float, float) const { return true; }
};

}  // namespace detail

template <class Near, class Visit>
void PhysicsWorld::ForEachCandidate(const detail::SpatialGrid::CellRange& range, std::uint32_t stamp,
                                    Near&& near, Visit&& visit) {
    // These ids skip the `near` test and come with a null entry, so `visit` must cope without one.
    for (int id : _large) {
        if (!FirstMeeting(id, stamp)) continue;
        if (!visit(id, static_cast<const detail::SpatialGrid::Entry*>(nullptr))) return;
    }
    const detail::SpatialGrid::CellRange& occupied = _grid.Occupied();
    const detail::SpatialGrid::CellRange cells{
        std::max(range.minX, occupied.minX), std::max(range.minZ, occupied.minZ),
        std::min(range.maxX, occupied.maxX), std::min(range.maxZ, occupied.maxZ)};
    // Ranges that do not meet end up inverted: 5..8 against 0..3 gives a minimum of 5 and a
    // maximum of 3.
    if (cells.IsEmpty()) return;
    if (cells.CellCount() > std::int64_t(_proxies.size())) {
        // A query larger than the world: every collider is a candidate.
        for (int id = 0; id < int(_proxies.size()); ++id) {
            Proxy& proxy = _proxies[std::size_t(id)];
            // The same stamp is used as in the `_large` loop, so that its ids are not visited
            // again here.
            if (!proxy.collider || !FirstMeeting(id, stamp)) continue;
            if (!near(proxy.shape.center, proxy.shape.boundRadius)) continue;
            if (!visit(id, static_cast<const detail::SpatialGrid::Entry*>(nullptr))) return;
        }
        return;
    }
    const float size = _grid.CellSize();
    for (int z = cells.minZ; z <= cells.maxZ; ++z) {
        for (int x = cells.minX; x <= cells.maxX; ++x) {
            if (!near.Cell(float(x) * size, float(z) * size, size)) continue;
            for (const detail::SpatialGrid::Entry& entry : _grid.Cell(x, z)) {
                if (!near(entry.center, entry.radius)) continue;
                // An entry listed in one cell cannot turn up again in this walk, so only shared
                // ones need the stamp.
                if (entry.shared && !FirstMeeting(entry.id, stamp)) continue;
                if (!visit(entry.id, &entry)) return;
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
    // A cell's index marks its low edge, hence the + 1: cells 0 to 3 of size 10 span 0 to 40.
    const float high[2] = {float(occupied.maxX + 1) * size, float(occupied.maxZ + 1) * size};
    const float start[2] = {origin.x, origin.z};
    const float along[2] = {direction.x, direction.z};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this slab never crosses its edges, and dividing by the tiny component
        // would be meaningless; it is either between them throughout or misses.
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
    // An entry point on the far border rounds to the cell beyond it: 40 with size 10 gives cell 4,
    // which is clamped back to 3.
    int x = std::clamp(_grid.CellCoordinate(entryX), occupied.minX, occupied.maxX);
    int z = std::clamp(_grid.CellCoordinate(entryZ), occupied.minZ, occupied.maxZ);
    const int stepX = direction.x > 0.0f ? 1 : -1;
    const int stepZ = direction.z > 0.0f ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    const bool movesX = std::fabs(direction.x) >= 1e-12f;
    const bool movesZ = std::fabs(direction.z) >= 1e-12f;
    // Distance along the ray to the next x edge: the upper edge of the cell when moving up, the
    // lower when moving down. From x = 5 along +x in cell 0 of size 10 it is 5, then 15, 25 as
    // deltaX is added.
    float nextX = movesX ? (float(direction.x > 0.0f ? x + 1 : x) * size - origin.x) / direction.x : inf;
    float nextZ = movesZ ? (float(direction.z > 0.0f ? z + 1 : z) * size - origin.z) / direction.z : inf;
    const float deltaX = movesX ? size / std::fabs(direction.x) : inf;
    const float deltaZ = movesZ ? size / std::fabs(direction.z) : inf;
    while (true) {
        const float cellExit = std::min({nextX, nextZ, exit});
        // The visitor learns where the ray leaves the cell, so it can stop once it holds a hit no
        // farther than that. Shared entries are not filtered out here and may be seen in several
        // cells.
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
