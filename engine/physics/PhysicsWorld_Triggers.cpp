#include <algorithm>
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
    for (int triggerId : _triggers) {
        const Proxy& trigger = _proxies[std::size_t(triggerId)];
        const int triggerLayer = trigger.object->Layer();
        const std::uint32_t meets = _layers.CollisionMask(triggerLayer);
        const detail::NearSphere near{trigger.shape.center, trigger.shape.boundRadius};
        ForEachCandidate(
            _grid.RangeOf(trigger.shape.min, trigger.shape.max), NextStamp(), near, [&](int id, const auto*) {
                const Proxy& other = _proxies[std::size_t(id)];
                if (other.trigger || other.object == trigger.object) return true;
                if (((meets >> other.object->Layer()) & 1u) == 0) return true;
                if (detail::ShapesOverlap(trigger.shape, other.shape)) {
                    current.push_back({Ref<Collider>(trigger.collider), Ref<Collider>(other.collider),
                                       HandleKey(*trigger.collider), HandleKey(*other.collider)});
                }
                return true;
            });
    }
    std::sort(current.begin(), current.end());

    // Compare with the previous step: pairs only there have ended, pairs only here have begun.
    struct Event {
        TriggerPair pair;
        bool enter;
    };
    std::vector<Event> events;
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
    for (const Event& event : events) {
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
