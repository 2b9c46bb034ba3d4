#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

class ITimeProvider;
class LocksResolver;
class RateUsConfig;
class RateUsModule;
class UiWindowsManager;

// Decides whether the rating prompt shows at a meta scene start: after a battle asked for the check,
// never once rated, only with its lock open and strictly more than the interval after the last showing.
class RateUsController final : public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies = engine::TypeList<const RateUsConfig&, LocksResolver&, RateUsModule&, ITimeProvider&,
                                          UiWindowsManager*>;

    // Without a window manager (a scope that shows no windows) TryShowWindow shows nothing.
    RateUsController(const RateUsConfig& rateUsConfig, LocksResolver& locksResolver,
                     RateUsModule& rateUsModule, ITimeProvider& timeProvider,
                     UiWindowsManager* uiWindowsManager = nullptr)
        : _rateUsConfig(rateUsConfig),
          _locksResolver(locksResolver),
          _rateUsModule(rateUsModule),
          _timeProvider(timeProvider),
          _uiWindowsManager(uiWindowsManager) {}

    void Start() override {}
    bool ShowRateUs();
    bool ShouldShow();
    // Shows the prompt, clears the check and waits while the prompt is open (or until cancelled).
    engine::Task<void> TryShowWindow(engine::CancellationToken cancellation);

private:
    const RateUsConfig& _rateUsConfig;
    LocksResolver& _locksResolver;
    RateUsModule& _rateUsModule;
    ITimeProvider& _timeProvider;
    UiWindowsManager* _uiWindowsManager;
};

}  // namespace game
