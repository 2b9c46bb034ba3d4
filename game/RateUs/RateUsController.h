#pragma once

#include "engine/di/TypeList.h"
#include "game/Core/Starters/IAfterAuthStartable.h"

namespace game {

class ITimeProvider;
class LocksResolver;
class RateUsConfig;
class RateUsModule;

// Decides whether the rating prompt shows at a meta scene start: after a battle asked for the check,
// never once rated, only with its lock open and strictly more than the interval after the last showing.
class RateUsController final : public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies = engine::TypeList<const RateUsConfig&, LocksResolver&, RateUsModule&, ITimeProvider&>;

    RateUsController(const RateUsConfig& rateUsConfig, LocksResolver& locksResolver,
                     RateUsModule& rateUsModule, ITimeProvider& timeProvider)
        : _rateUsConfig(rateUsConfig),
          _locksResolver(locksResolver),
          _rateUsModule(rateUsModule),
          _timeProvider(timeProvider) {}

    void Start() override {}
    bool ShowRateUs();
    bool ShouldShow();

private:
    const RateUsConfig& _rateUsConfig;
    LocksResolver& _locksResolver;
    RateUsModule& _rateUsModule;
    ITimeProvider& _timeProvider;
};

}  // namespace game
