#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/SpatialGrid.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/scene/Ref.h"

namespace engine {

class AssetRegistry;
class Collider;
class RigidBody;
class SceneObject;

// The physics of the running scenes: the enabled colliders of active objects in a uniform grid over
// the ground plane, the queries against them, the trigger events of each fixed step
// (FrameStage::FixedTriggers) and the motion of rigid bodies that are not kinematic (end of
// FrameStage::FixedUpdate). An engine system, reachable through Current().
//
// Queries see colliders as their objects are placed at the moment of the query, on the layers of
// `mask`, skipping triggers unless asked. A query with a radius that is not above zero, a zero
// direction, a negative or NaN distance, or a point that is not finite finds nothing. Touching
// counts as overlapping. Results come in the world's own order (deterministic for the same
// inputs, not sorted), one entry per collider; results past the end of a buffer are dropped.
// Main thread only.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The content asset the settings are read from.
    static constexpr std::string_view kSettingsAsset = "Settings/Physics";

    // Reads the settings from `assets` when they hold kSettingsAsset (throwing, with the asset's
    // name, for settings that are broken or name an unknown layer).
    explicit PhysicsWorld(FrameLoop& loop, AssetRegistry* assets = nullptr);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world created last and still alive; asserts that one exists.
    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent();

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }
    // Replaces the layer names and the collision matrix. Throws ArgumentException naming an unknown
    // layer of the matrix, a bad layer number or a cell size that is not above zero; nothing
    // changes then.
    void ApplySettings(const PhysicsSettings& settings);
    // ApplySettings of the JSON text `json`; errors name `documentName`.
    void LoadSettings(std::string_view json, std::string_view documentName);

    // The nearest collider the ray meets within maxDistance. A ray that starts inside a collider
    // does not meet that collider.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                 TriggerQuery triggers = TriggerQuery::Ignore);
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 LayerMask mask = LayerMask::Everything(), TriggerQuery triggers = TriggerQuery::Ignore) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
    }
    // Every collider the ray meets within maxDistance, into `results`; returns how many were written.
    int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                        TriggerQuery triggers = TriggerQuery::Ignore);
    // The first collider a sphere of `radius` meets when swept from origin along direction within
    // maxDistance: `distance` is how far the sphere travelled, `point` the contact on the collider.
    // Colliders the sphere overlaps at the start are not met.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                    TriggerQuery triggers = TriggerQuery::Ignore);
    // The colliders that touch or overlap the sphere, into `results`; returns how many were written.
    int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                              LayerMask mask = LayerMask::Everything(),
                              TriggerQuery triggers = TriggerQuery::Ignore);

    // Enabled colliders of active objects.
    std::size_t ColliderCount() const { return _colliderCount; }

private:
    friend class Collider;
    friend class RigidBody;

    struct Proxy {
        Collider* collider = nullptr;  // null: a free slot
        const SceneObject* object = nullptr;
        bool trigger = false;
        bool dirty = false;
        bool large = false;  // too big for the grid: in _large, tested by every query
        detail::WorldShape shape;
        detail::SpatialGrid::CellRange cells;
    };
    struct TriggerPair {
        Ref<Collider> trigger;
        Ref<Collider> other;
        std::uint64_t triggerKey;
        std::uint64_t otherKey;
        friend bool operator<(const TriggerPair& a, const TriggerPair& b) {
            return a.triggerKey != b.triggerKey ? a.triggerKey < b.triggerKey : a.otherKey < b.otherKey;
        }
    };

    struct TriggerEvent {
        TriggerPair pair;
        bool enter;
    };

    // Called by colliders and bodies.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void MarkDirty(int id);
    void TriggerChanged(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);

    void Place(int id);
    void Unplace(int id);
    void SyncDirty();
    std::uint32_t NextStamp();
    // What the grid lists of proxy `id`.
    detail::SpatialGrid::Entry EntryOf(int id) const;
    bool Accepts(const Proxy& proxy, LayerMask mask, TriggerQuery triggers) const;
    bool Accepts(const detail::SpatialGrid::Entry& entry, LayerMask mask, TriggerQuery triggers) const;
    // Whether proxy `id` is met for the first time in the walk of `stamp` (marking it met).
    bool FirstMeeting(int id, std::uint32_t stamp) {
        std::uint32_t& met = _stamps[std::size_t(id)];
        if (met == stamp) return false;
        met = stamp;
        return true;
    }
    // Calls visit(id, entry) once for each collider of the large list (entry nullptr), and of the
    // cells in `range` that pass near.Cell(x, z, size) (the cell's corner and side, ground plane)
    // whose bounding sphere passes near(centre, radius) (its grid entry); visit returns false to stop.
    template <class Near, class Visit>
    void ForEachCandidate(const detail::SpatialGrid::CellRange& range, std::uint32_t stamp, Near&& near,
                          Visit&& visit);
    // Walks the cells under the ray from near to far; visitCell(entries, exitDistance) returns false
    // to stop.
    template <class VisitCell>
    void WalkRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                 VisitCell&& visitCell) const;

    void StepBodies();
    void RunTriggers();
    void Deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);

    FrameLoop& _loop;
    FrameLoop::HookId _bodyHook = 0;
    FrameLoop::HookId _triggerHook = 0;
    PhysicsLayers _layers;
    detail::SpatialGrid _grid;
    std::vector<Proxy> _proxies;
    // Per proxy, the last walk that met it (kept apart from the proxies: every candidate reads it).
    std::vector<std::uint32_t> _stamps;
    std::vector<int> _free;
    std::vector<int> _dirty;
    std::vector<int> _large;
    std::vector<int> _triggers;  // trigger proxies in the order they were enabled
    std::vector<RigidBody*> _bodies;
    std::vector<TriggerPair> _pairs;
    std::vector<TriggerPair> _scratchPairs;
    std::vector<TriggerEvent> _scratchEvents;
    std::size_t _colliderCount = 0;
    std::uint32_t _stamp = 0;
    PhysicsWorld* _previous = nullptr;
};

}  // namespace engine
