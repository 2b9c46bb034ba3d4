/*
 * Keeps a proxy slot for each registered collider, placed either in a spatial grid or in a list of
 * large shapes, and steps the rigid bodies from a fixed update hook. A collider and its slot point
 * at each other through `_world` and `_proxy`, which are set and cleared together. Changes to a
 * collider only queue its slot; SyncDirty then rebuilds the shape and moves it between cells, so
 * placements are current only after it has run.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/Json.h"

namespace engine {
namespace {

PhysicsWorld* g_world = nullptr;

// A collider whose bounds touch more cells than this is kept out of the grid (ground planes, level
// walls) and tested by every query instead.
constexpr std::int64_t kMaxCellsPerCollider = 64;

// Registered from here so that documents can name them whenever the physics world is linked.
void RegisterPhysicsComponents() {
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<BoxCollider>();
    RegisterComponent<RigidBody>();
}

}  // namespace

PhysicsWorld::PhysicsWorld(FrameLoop& loop, AssetRegistry* assets)
    : _loop(loop), _grid(PhysicsSettings{}.cellSize) {
    RegisterPhysicsComponents();
    if (assets) {
        // Settings load before the hooks are added and the world becomes current: if they throw,
        // the destructor does not run, and a hook left behind would hold a dangling `this`.
        if (auto settings = assets->TryLoadText(kSettingsAsset)) LoadSettings(settings->text, settings->path);
    }
    _bodyHook = _loop.AddHook(FrameStage::FixedUpdate, HookOrder::Physics, [this] { StepBodies(); });
    _triggerHook = _loop.AddHook(FrameStage::FixedTriggers, HookOrder::Triggers, [this] { RunTriggers(); });
    // Remembers the world that was current, so that destroying this one makes it current again.
    _previous = g_world;
    g_world = this;
}

PhysicsWorld::~PhysicsWorld() {
    _loop.RemoveHook(_bodyHook);
    _loop.RemoveHook(_triggerHook);
    // Colliders and bodies that outlive the world (their scenes end later) must not call back.
    for (Proxy& proxy : _proxies) {
        if (proxy.collider) {
            proxy.collider->_world = nullptr;
            proxy.collider->_proxy = -1;
        }
    }
    for (RigidBody* body : _bodies) body->_world = nullptr;
    if (g_world == this) g_world = _previous;
}

PhysicsWorld& PhysicsWorld::Current() {
    ENGINE_ASSERT(g_world != nullptr, "no physics world exists");
    return *g_world;
}

PhysicsWorld* PhysicsWorld::TryCurrent() {
    return g_world;
}

void PhysicsWorld::ApplySettings(const PhysicsSettings& settings) {
    // The negated comparison catches NaN as well as zero and negative sizes.
    if (!(settings.cellSize > 0.0f) || !std::isfinite(settings.cellSize)) {
        throw ArgumentException("The physics cell size must be above zero, not " +
                                std::to_string(settings.cellSize));
    }
    // Built aside and assigned only when complete, so a bad name or pair throws with the current
    // layers untouched. Names go in first because the ignored pairs are looked up by name.
    PhysicsLayers layers;
    for (const auto& [layer, name] : settings.layers) layers.SetName(layer, name);
    for (const auto& pair : settings.ignoredCollisions) {
        layers.SetCollide(layers.Layer(pair[0]), layers.Layer(pair[1]), false);
    }
    _layers = layers;
    if (settings.cellSize != _grid.CellSize()) {
        // Each collider leaves the old grid by its old cell range before the grid is replaced,
        // since that range means nothing at another cell size. Placing again also decides afresh
        // which colliders are large.
        SyncDirty();
        for (int id = 0; id < int(_proxies.size()); ++id) {
            if (_proxies[std::size_t(id)].collider) Unplace(id);
        }
        _grid = detail::SpatialGrid(settings.cellSize);
        for (int id = 0; id < int(_proxies.size()); ++id) {
            if (_proxies[std::size_t(id)].collider) Place(id);
        }
    }
}

void PhysicsWorld::LoadSettings(std::string_view json, std::string_view documentName) {
    JsonReadOptions options;
    options.documentName = documentName;
    const auto settings = FromJson<PhysicsSettings>(json, options);
    try {
        ApplySettings(settings);
    } catch (const ArgumentException& e) {
        throw ArgumentException(std::string(documentName) + ": " + e.what());
    }
}

// --- Colliders.

void PhysicsWorld::AddCollider(Collider& collider) {
    // A collider already in a world is left alone, so adding it twice does not take a second slot.
    if (collider._world) return;
    int id;
    if (!_free.empty()) {
        id = _free.back();
        _free.pop_back();
    } else {
        id = int(_proxies.size());
        _proxies.emplace_back();
        // `_stamps` runs parallel to `_proxies` and must grow with it.
        _stamps.push_back(0);
    }
    Proxy& proxy = _proxies[std::size_t(id)];
    // A reused slot starts clean. If its former owner left an entry in `_dirty`, the slot may be
    // queued twice, and SyncDirty handles it once because the first pass clears the flag.
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.object = &collider.GetObject();
    proxy.trigger = collider.IsTrigger();
    collider._world = this;
    collider._proxy = id;
    Place(id);
    if (proxy.trigger) _triggers.push_back(id);
    ++_colliderCount;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    // Makes a second removal harmless, as when a disabled collider is later destroyed.
    if (collider._world != this) return;
    const int id = collider._proxy;
    Proxy& proxy = _proxies[std::size_t(id)];
    // Must come before the slot is cleared, because it needs the stored cells and the large flag
    // to find the entry.
    Unplace(id);
    if (proxy.trigger) _triggers.erase(std::find(_triggers.begin(), _triggers.end(), id));
    // A dirty entry of the slot stays queued; SyncDirty skips slots that are not dirty.
    proxy = Proxy{};
    _free.push_back(id);
    collider._world = nullptr;
    collider._proxy = -1;
    --_colliderCount;
}

void PhysicsWorld::MarkDirty(int id) {
    Proxy& proxy = _proxies[std::size_t(id)];
    // Many changes between two syncs queue the slot once and cost one rebuild.
    if (proxy.dirty) return;
    proxy.dirty = true;
    _dirty.push_back(id);
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    const int id = collider._proxy;
    Proxy& proxy = _proxies[std::size_t(id)];
    if (proxy.trigger == collider.IsTrigger()) return;
    proxy.trigger = collider.IsTrigger();
    if (proxy.trigger) {
        _triggers.push_back(id);
    } else {
        _triggers.erase(std::find(_triggers.begin(), _triggers.end(), id));
    }
    // The grid entry carries its own copy of the trigger flag, so it is refreshed in place; the
    // cells have not changed. Large colliders have no grid entry.
    if (!proxy.large) _grid.Update(EntryOf(id), proxy.cells);
}

detail::SpatialGrid::Entry PhysicsWorld::EntryOf(int id) const {
    const Proxy& proxy = _proxies[std::size_t(id)];
    return {proxy.shape.center,
            proxy.shape.boundRadius,
            id,
            false,
            proxy.trigger,
            proxy.shape.kind == detail::ShapeKind::Sphere,
            proxy.collider,
            proxy.object};
}

void PhysicsWorld::Place(int id) {
    Proxy& proxy = _proxies[std::size_t(id)];
    proxy.shape = proxy.collider->GetWorldShape();
    proxy.cells = _grid.RangeOf(proxy.shape.min, proxy.shape.max);
    // At cell size 4, a ground of 100 by 100 spans at least 25 by 25 cells, 625 in all, and goes
    // to the large list.
    proxy.large = proxy.cells.CellCount() > kMaxCellsPerCollider;
    if (proxy.large) {
        _large.push_back(id);
    } else {
        _grid.Insert(EntryOf(id), proxy.cells);
    }
}

void PhysicsWorld::Unplace(int id) {
    Proxy& proxy = _proxies[std::size_t(id)];
    if (proxy.large) {
        // A slot is in `_large` exactly when its flag is set, so the search finds it; the flag
        // must not change without moving the slot.
        _large.erase(std::find(_large.begin(), _large.end(), id));
    } else {
        _grid.Remove(id, proxy.cells);
    }
    proxy.cells = {};
    proxy.large = false;
}

void PhysicsWorld::SyncDirty() {
    // Reading each transform here also arms its change listener again (Transform.h).
    for (std::size_t i = 0; i < _dirty.size(); ++i) {
        const int id = _dirty[i];
        Proxy& proxy = _proxies[std::size_t(id)];
        // The slot was emptied, or already handled through an earlier entry; an emptied one has no
        // collider to read.
        if (!proxy.dirty) continue;
        proxy.dirty = false;
        const detail::WorldShape shape = proxy.collider->GetWorldShape();
        const detail::SpatialGrid::CellRange cells = _grid.RangeOf(shape.min, shape.max);
        // An equal range has an equal cell count, so the collider also stays on the same side of
        // the large limit, and refreshing the stored shape is enough.
        if (cells == proxy.cells) {
            proxy.shape = shape;
            if (!proxy.large) _grid.Update(EntryOf(id), cells);
        } else {
            Unplace(id);
            Place(id);
        }
    }
    _dirty.clear();
}

std::uint32_t PhysicsWorld::NextStamp() {
    // When the counter wraps to 0, old stamps could equal new ones, so all are cleared. Zero is
    // never handed out, which lets it mean "not yet stamped" for new slots.
    if (++_stamp == 0) {
        std::fill(_stamps.begin(), _stamps.end(), 0u);
        _stamp = 1;
    }
    return _stamp;
}

bool PhysicsWorld::Accepts(const Proxy& proxy, LayerMask mask, TriggerQuery triggers) const {
    // Only TriggerQuery::Ignore drops triggers here; the layer mask applies to triggers and other
    // colliders alike.
    if (proxy.trigger && triggers == TriggerQuery::Ignore) return false;
    return mask.Contains(proxy.object->Layer());
}

bool PhysicsWorld::Accepts(const detail::SpatialGrid::Entry& entry, LayerMask mask,
                           TriggerQuery triggers) const {
    if (entry.trigger && triggers == TriggerQuery::Ignore) return false;
    // The layer is read from the object at each query: objects change layers without telling.
    return mask.Contains(entry.object->Layer());
}

// --- Rigid bodies.

void PhysicsWorld::AddBody(RigidBody& body) {
    if (body._world) return;
    body._world = this;
    _bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
    if (body._world != this) return;
    body._world = nullptr;
    // The `_world` check above guarantees that the body is in the list, so the search cannot come
    // back empty-handed.
    _bodies.erase(std::find(_bodies.begin(), _bodies.end(), &body));
}

void PhysicsWorld::StepBodies() {
    const float step = float(_loop.Time().fixedDeltaTime);
    // Moving a body only tells its colliders' listeners, which never add or remove bodies.
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        RigidBody* body = _bodies[i];
        // Kinematic bodies stay in the list and are asked at each step, so switching one over
        // needs no new registration.
        if (!body->IsKinematic()) body->Advance(step);
    }
}

}  // namespace engine
