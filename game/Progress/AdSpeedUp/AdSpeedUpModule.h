#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpState.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ICoreTimeSpeedProvider.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class AdSpeedUpConfig;
class ILocksResolver;
class ITimeProvider;

// The battle speed-up bought with a rewarded ad: a higher speed until a time on the game clock, a few
// times a day. Offers its factor to the speed button while it runs.
class AdSpeedUpModule final : public MetaModuleBase<AdSpeedUpState>,
                              public ICoreTimeSpeedProvider,
                              public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, ICoreTimeSpeedProvider, IDailyResettable>;
    using Dependencies = engine::TypeList<LazyState<AdSpeedUpState>&, const AdSpeedUpConfig&, ILocksResolver&,
                                          engine::Container&, ITimeProvider&>;

    AdSpeedUpModule(LazyState<AdSpeedUpState>& state, const AdSpeedUpConfig& config, ILocksResolver& locks,
                    engine::Container& container, ITimeProvider& timeProvider);

    // The locks are open, no other speed source gives the same factor, and a use is left today or an
    // activation is running.
    bool IsAvailable() const;
    bool IsActive() const;
    engine::DateTime ActiveUntil() const { return _state.Value().ActiveUntil; }
    // The configured factor while available and active, else 1.
    float Speed() const override;
    // Runs from now for the configured duration (a running activation restarts), using one of today's.
    void Activate();
    engine::TimeSpan GetDuration() const;
    // (used today, daily limit).
    std::pair<std::int32_t, std::int32_t> GetUsages() const;
    // Gives back today's uses; a running activation continues.
    void Reset() override;

    // Raised with the new end time after each activation.
    Event<engine::DateTime> OnActivated;

private:
    const AdSpeedUpConfig& _config;
    ILocksResolver& _locks;
    engine::Container& _container;
    ITimeProvider& _timeProvider;
};

}  // namespace game
