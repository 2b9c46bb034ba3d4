/*
 * Answers ray, swept-sphere and overlap queries from the shapes in the world's proxies. Each query
 * turns away bad arguments, then calls SyncDirty before it reads the grid or a shape, and takes a
 * new stamp so that a collider listed in several cells is tested once. The ray queries test the
 * large list themselves and then walk the cells from near to far, while the sphere queries leave
 * both to ForEachCandidate. Single-hit queries shorten `best` with each nearer hit; buffer queries
 * stop once the buffer is full.
 */
#include <cmath>

#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldWalks.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The unit direction of a query, or false for a direction too short to have one.
bool UnitDirection(const Vector3& direction, Vector3& unit) {
    if (!IsFinite(direction)) return false;
    const float length = glm::length(direction);
    if (!(length > kNormalizeEpsilon)) return false;
    // Distances are measured along this unit vector, so a direction of (0, 0, 5) with a
    // maxDistance of 10 reaches 10 units, not 50.
    unit = direction / length;
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, TriggerQuery triggers) {
    Vector3 unit;
    // The negated comparison also turns away a NaN maxDistance, since comparing NaN gives false;
    // zero and infinity pass.
    if (!IsFinite(origin) || !UnitDirection(direction, unit) || !(maxDistance >= 0.0f)) return false;
    SyncDirty();
    const std::uint32_t stamp = NextStamp();
    float best = maxDistance;
    int bestId = -1;
    Vector3 bestNormal(0.0f);
    auto test = [&](int id) {
        const Proxy& proxy = _proxies[std::size_t(id)];
        if (!Accepts(proxy, mask, triggers)) return;
        float distance = 0.0f;
        Vector3 normal(0.0f);
        // While there is no hit, `best` is still maxDistance, so `distance < best` alone would
        // refuse a first hit at exactly maxDistance. Once there is one, a tie keeps the collider
        // found earlier.
        if (detail::RaycastShape(proxy.shape, origin, unit, best, distance, normal) &&
            (bestId < 0 || distance < best)) {
            best = distance;
            bestId = id;
            bestNormal = normal;
        }
    };
    // The large list goes first, so a hit there already shortens `best` and the walk over the
    // cells can end sooner.
    for (int id : _large) {
        FirstMeeting(id, stamp);
        test(id);
    }
    WalkRay(origin, unit, maxDistance,
            [&](std::span<const detail::SpatialGrid::Entry> entries, float cellExit) {
                for (const detail::SpatialGrid::Entry& entry : entries) {
                    if (!detail::RayMayMeet(origin, unit, best, entry.center, entry.radius)) continue;
                    // Only entries marked shared need the stamp; the others skip that read. An
                    // entry rejected by the test above stays unmarked and may be tried again in a
                    // later cell, which does no harm because `best` never grows.
                    if (entry.shared && !FirstMeeting(entry.id, stamp)) continue;
                    test(entry.id);
                }
                // A hit nearer than where the ray leaves this cell cannot be beaten by later cells.
                return bestId < 0 || best > cellExit;
            });
    if (bestId < 0) return false;
    hit.distance = best;
    hit.point = origin + unit * best;
    hit.normal = bestNormal;
    hit.collider = _proxies[std::size_t(bestId)].collider;
    return true;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                                  TriggerQuery triggers) {
    Vector3 unit;
    if (results.empty() || !IsFinite(origin) || !UnitDirection(direction, unit) || !(maxDistance >= 0.0f))
        return 0;
    SyncDirty();
    const std::uint32_t stamp = NextStamp();
    std::size_t count = 0;
    auto test = [&](int id) {
        const Proxy& proxy = _proxies[std::size_t(id)];
        if (!Accepts(proxy, mask, triggers)) return;
        float distance = 0.0f;
        Vector3 normal(0.0f);
        if (detail::RaycastShape(proxy.shape, origin, unit, maxDistance, distance, normal)) {
            results[count++] = RaycastHit{origin + unit * distance, normal, distance, proxy.collider};
        }
    };
    for (int id : _large) {
        // `test` writes to results[count] without a check of its own, so there must be a free slot
        // before each call.
        if (count == results.size()) return int(count);
        FirstMeeting(id, stamp);
        test(id);
    }
    WalkRay(origin, unit, maxDistance, [&](std::span<const detail::SpatialGrid::Entry> entries, float) {
        for (const detail::SpatialGrid::Entry& entry : entries) {
            if (count == results.size()) return false;
            if (!detail::RayMayMeet(origin, unit, maxDistance, entry.center, entry.radius)) continue;
            if (entry.shared && !FirstMeeting(entry.id, stamp)) continue;
            test(entry.id);
        }
        return count < results.size();
    });
    return int(count);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, TriggerQuery triggers) {
    Vector3 unit;
    if (!IsFinite(origin) || !(radius > 0.0f) || !std::isfinite(radius) || !UnitDirection(direction, unit) ||
        !(maxDistance >= 0.0f)) {
        return false;
    }
    SyncDirty();
    // The cells under the swept sphere: the box around it, the sweep cut to the occupied cells when
    // it is endless.
    float reach = maxDistance;
    if (!std::isfinite(reach)) {
        const detail::SpatialGrid::CellRange& occupied = _grid.Occupied();
        const float size = _grid.CellSize();
        const Vector3 low(float(occupied.minX) * size, 0.0f, float(occupied.minZ) * size);
        // A cell's index gives its low corner, hence the + 1: with cells of size 10, occupied
        // cells 0 to 2 end at 30.
        const Vector3 high(float(occupied.maxX + 1) * size, 0.0f, float(occupied.maxZ + 1) * size);
        const float span = occupied.IsEmpty() ? 0.0f : glm::length(high - low);
        const Vector3 flat(origin.x, 0.0f, origin.z);
        const Vector3 nearest = glm::clamp(flat, low, high);
        reach = glm::length(flat - nearest) + span;
    }
    // `reach` has to be finite here: infinity times a zero component of `unit` is NaN, which would
    // spoil the box on that axis.
    const Vector3 end = origin + unit * reach;
    const detail::SpatialGrid::CellRange range =
        _grid.RangeOf(glm::min(origin, end) - radius, glm::max(origin, end) + radius);
    // This starts from the caller's maxDistance, not from `reach`, which only bounds the cells to
    // visit; colliders of the large list are tested against the full distance.
    float best = maxDistance;
    int bestId = -1;
    Vector3 bestNormal(0.0f);
    // The reach follows the nearest hit so far.
    ForEachCandidate(
        range, NextStamp(), detail::NearSweep{origin, unit, best, radius}, [&](int id, const auto*) {
            const Proxy& proxy = _proxies[std::size_t(id)];
            if (!Accepts(proxy, mask, triggers)) return true;
            float distance = 0.0f;
            Vector3 normal(0.0f);
            if (detail::SphereCastShape(proxy.shape, origin, unit, radius, best, distance, normal) &&
                (bestId < 0 || distance < best)) {
                best = distance;
                bestId = id;
                bestNormal = normal;
            }
            // Candidates are not taken to come in order of distance, so a hit does not end the
            // walk as it can in Raycast.
            return true;
        });
    if (bestId < 0) return false;
    hit.distance = best;
    hit.normal = bestNormal;
    // The sphere's centre stops one radius away from the surface, along the normal. With radius 1,
    // a travel of 4 along +x and a normal of (-1, 0, 0), the centre is at x = 4 and the contact at
    // x = 5.
    hit.point = origin + unit * best - bestNormal * radius;
    hit.collider = _proxies[std::size_t(bestId)].collider;
    return true;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                        LayerMask mask, TriggerQuery triggers) {
    if (results.empty() || !IsFinite(center) || !(radius > 0.0f) || !std::isfinite(radius)) return 0;
    SyncDirty();
    const detail::SpatialGrid::CellRange range = _grid.RangeOf(center - radius, center + radius);
    std::size_t count = 0;
    ForEachCandidate(
        range, NextStamp(), detail::NearSphere{center, radius},
        [&](int id, const detail::SpatialGrid::Entry* entry) {
            if (entry) {
                // A sphere that passed the bounding-sphere test overlaps: its proxy is
                // not read at all.
                if (Accepts(*entry, mask, triggers) &&
                    (entry->exact ||
                     detail::OverlapsSphere(_proxies[std::size_t(id)].shape, center, radius))) {
                    // A slot is free here: an empty buffer was turned away at the start, and the
                    // walk stops as soon as the last slot is filled.
                    results[count++] = entry->collider;
                }
            } else {
                const Proxy& proxy = _proxies[std::size_t(id)];
                if (Accepts(proxy, mask, triggers) && detail::OverlapsSphere(proxy.shape, center, radius)) {
                    results[count++] = proxy.collider;
                }
            }
            return count < results.size();
        });
    return int(count);
}

}  // namespace engine
