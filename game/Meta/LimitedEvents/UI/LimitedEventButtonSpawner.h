#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class IResourceProvider;
class LimitedEventModule;

// The main screen's place of the limited-event button: once the events are unlocked it starts the
// player's first event and puts the current (else the coming) event's themed button under its container,
// again after every switch of events.
class LimitedEventButtonSpawner : public engine::Component,
                                  public engine::Injectable<LimitedEventButtonSpawner> {
public:
    static constexpr std::string_view TypeName = "LimitedEventButtonSpawner";

    engine::Ref<engine::Transform> _container;

    void Inject(engine::Container& resolver, LimitedEventModule* module = nullptr,
                IResourceProvider* resources = nullptr) {
        _resolver = &resolver;
        _module = module;
        _resources = resources;
    }
    void Start() override;
    void OnDestroy() override;
    // Destroys the container's children and makes the themed button, if an event has one.
    void CreateEventButton();

    template <class V>
    void Visit(V& v) {
        v("_container", _container);
    }

private:
    engine::Container* _resolver = nullptr;
    LimitedEventModule* _module = nullptr;
    IResourceProvider* _resources = nullptr;
    Event<>::Subscription _reset;
};

}  // namespace game
