#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "game/Progress/Economy/Locks/ICurrentLimitedEvent.h"

namespace engine {
class Container;
}

namespace game {

class LimitedEventsConfig;

// The calendar of limited events. No event is defined yet, so none is ever current; what it answers
// already is whether the limited events are open for the player, through the unlock conditions'
// evaluator of the root, found when asked.
class LimitedEventModule final : public MetaModuleBase<LimitedEventState>, public ICurrentLimitedEvent {
public:
    using Interfaces = engine::TypeList<IModule, ICurrentLimitedEvent>;
    using Dependencies =
        engine::TypeList<const LimitedEventsConfig&, engine::Container&, LazyState<LimitedEventState>&>;

    LimitedEventModule(const LimitedEventsConfig& config, engine::Container& resolver,
                       LazyState<LimitedEventState>& state);

    bool IsUnlocked();
    // The same; `wave` is the condition's wave when it is a completed-waves lock, else 0.
    bool IsUnlocked(std::int32_t& wave);
    // The running event: none, as no event is defined.
    bool IsActive() const { return false; }
    // Whether an event is current (what DuringLimitedEventLock opens on): never, as none is defined.
    bool HasCurrentEvent() const override { return IsActive(); }

private:
    const LimitedEventsConfig& _config;
    engine::Container& _resolver;
};

}  // namespace game
