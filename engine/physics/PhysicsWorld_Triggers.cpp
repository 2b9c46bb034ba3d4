#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldWalks.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::uint64_t HandleKey(const Object& object) {
    return (std::uint64_t(object.HandleIndex()) << 32) | object.HandleGeneration();
}

}  // namespace

void PhysicsWorld::RunTriggers() {
    SyncDirty();
    std::vector<TriggerPair>& current = _scratchPairs;
    current.clear();
    auto add = [&](Collider* trigger, Collider* other) {
        current.push_back(
            {Ref<Collider>(trigger), Ref<Collider>(other), HandleKey(*trigger), HandleKey(*other)});
    };
    // The colliders of the large list come without a grid entry: their proxy tells all.
    auto consider = [&](const Proxy& trigger, const Proxy& other) {
        if (other.trigger || other.object == trigger.object) return;
        const std::uint32_t meets = _layers.CollisionMask(trigger.object->Layer());
        if (((meets >> other.object->Layer()) & 1u) == 0) return;
        if (detail::ShapesOverlap(trigger.shape, other.shape)) add(trigger.collider, other.collider);
    };
    // ShapesOverlap of the trigger and the other collider, one of them given by its grid entry. A
    // sphere's entry is its shape, so its proxy is not read: the test is then the one ShapesOverlap
    // makes of a sphere (a sphere against a sphere gives the same answer either way round).
    auto overlapsEntry = [&](const detail::SpatialGrid::Entry& entry, const detail::WorldShape& shape,
                             bool entryIsTrigger) {
        if (entry.exact) return detail::OverlapsSphere(shape, entry.center, entry.radius);
        const detail::WorldShape& entryShape = _proxies[std::size_t(entry.id)].shape;
        return entryIsTrigger ? detail::ShapesOverlap(entryShape, shape)
                              : detail::ShapesOverlap(shape, entryShape);
    };
    // A pair is a trigger and a collider that is not one. The walk starts from the smaller of the two
    // sides (crowds of trigger-carrying units around a few solid colliders are the usual case); both
    // walks find the same pairs, and the sort below fixes their order. Each candidate is tested first
    // on what its grid entry holds, then on the geometry, and only then on its object's layer (a read
    // of memory far away).
    const std::size_t solids = _colliderCount - _triggers.size();
    if (solids < _triggers.size()) {
        std::array<std::uint32_t, PhysicsLayers::kCount> meetsLayer{};
        std::uint32_t knownLayers = 0;
        for (int solidId = 0; solidId < int(_proxies.size()); ++solidId) {
            const Proxy& solid = _proxies[std::size_t(solidId)];
            if (!solid.collider || solid.trigger) continue;
            // The layers whose triggers meet this collider's layer.
            const int solidLayer = solid.object->Layer();
            if (((knownLayers >> solidLayer) & 1u) == 0) {
                std::uint32_t meeting = 0;
                for (int layer = 0; layer < PhysicsLayers::kCount; ++layer)
                    meeting |= ((_layers.CollisionMask(layer) >> solidLayer) & 1u) << layer;
                meetsLayer[std::size_t(solidLayer)] = meeting;
                knownLayers |= 1u << solidLayer;
            }
            const std::uint32_t meetsSolid = meetsLayer[std::size_t(solidLayer)];
            if (meetsSolid == 0) continue;
            const detail::NearSphere near{solid.shape.center, solid.shape.boundRadius};
            ForEachCandidate(_grid.RangeOf(solid.shape.min, solid.shape.max), NextStamp(), near,
                             [&](int id, const detail::SpatialGrid::Entry* entry) {
                                 if (!entry) {
                                     const Proxy& trigger = _proxies[std::size_t(id)];
                                     if (trigger.trigger) consider(trigger, solid);
                                     return true;
                                 }
                                 if (!entry->trigger || entry->object == solid.object) return true;
                                 if (!overlapsEntry(*entry, solid.shape, true)) return true;
                                 if (meetsSolid != ~0u && ((meetsSolid >> entry->object->Layer()) & 1u) == 0)
                                     return true;
                                 add(entry->collider, solid.collider);
                                 return true;
                             });
        }
    } else {
        for (int triggerId : _triggers) {
            const Proxy& trigger = _proxies[std::size_t(triggerId)];
            const std::uint32_t meets = _layers.CollisionMask(trigger.object->Layer());
            if (meets == 0) continue;
            const detail::NearSphere near{trigger.shape.center, trigger.shape.boundRadius};
            ForEachCandidate(_grid.RangeOf(trigger.shape.min, trigger.shape.max), NextStamp(), near,
                             [&](int id, const detail::SpatialGrid::Entry* entry) {
                                 if (!entry) {
                                     consider(trigger, _proxies[std::size_t(id)]);
                                     return true;
                                 }
                                 if (entry->trigger || entry->object == trigger.object) return true;
                                 if (!overlapsEntry(*entry, trigger.shape, false)) return true;
                                 if (((meets >> entry->object->Layer()) & 1u) == 0) return true;
                                 add(trigger.collider, entry->collider);
                                 return true;
                             });
        }
    }
    std::sort(current.begin(), current.end());

    // Compare with the previous step: pairs only there have ended, pairs only here have begun.
    std::vector<TriggerEvent>& events = _scratchEvents;
    events.clear();
    auto previous = _pairs.begin();
    auto now = current.begin();
    while (previous != _pairs.end() || now != current.end()) {
        if (now == current.end() || (previous != _pairs.end() && *previous < *now)) {
            events.push_back({*previous++, false});
        } else if (previous == _pairs.end() || *now < *previous) {
            events.push_back({*now++, true});
        } else {
            ++previous;
            ++now;
        }
    }
    _pairs.swap(current);

    // Handlers may enable, disable and destroy colliders: the events were settled before any runs.
    for (const TriggerEvent& event : events) {
        if (!event.pair.trigger || !event.pair.other) continue;
        Deliver(event.pair.trigger, event.pair.other, event.enter);
        Deliver(event.pair.other, event.pair.trigger, event.enter);
    }
}

void PhysicsWorld::Deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    if (!self || !other) return;
    const char* callback = enter ? "OnTriggerEnter" : "OnTriggerExit";
    // Handles first: a handler may destroy the ones after it.
    std::vector<Ref<ITriggerHandler>> handlers;
    for (ITriggerHandler* handler : self->GetObject().GetComponents<ITriggerHandler>())
        handlers.emplace_back(handler);
    for (const Ref<ITriggerHandler>& handler : handlers) {
        auto* component = dynamic_cast<Component*>(handler.Get());
        if (!component || !component->IsActiveAndEnabled() || !other) continue;
        try {
            if (enter) {
                handler->OnTriggerEnter(*other);
            } else {
                handler->OnTriggerExit(*other);
            }
        } catch (const std::exception& e) {
            Log::Write(LogType::Exception, std::string("Exception in ") + callback + " of '" +
                                               component->Name() + "' (" + component->Type().name +
                                               "): " + e.what());
        }
    }
}

}  // namespace engine
