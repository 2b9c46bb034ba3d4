#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Services/Analytics/Modules/AnalyticsUniqueEventsState.h"

namespace game {

class IAnalyticsUniqueEventsSender;
class ITutorialRestartCheck;

// Sends the first-open event once per player, after sign-in. A player who has passed the tutorial when
// the module is first built never sends it.
class AnalyticsUniqueEventsModule final : public MetaModuleBase<AnalyticsUniqueEventsState>,
                                          public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IModule, IAfterAuthStartable>;
    using Dependencies = engine::TypeList<LazyState<AnalyticsUniqueEventsState>&,
                                          std::vector<IAnalyticsUniqueEventsSender*>, ITutorialRestartCheck&>;

    AnalyticsUniqueEventsModule(LazyState<AnalyticsUniqueEventsState>& state,
                                std::vector<IAnalyticsUniqueEventsSender*> senders,
                                ITutorialRestartCheck& tutorial);

    ~AnalyticsUniqueEventsModule() override;

    // Once every sender is ready, calls each one's LogFirstOpenEvent; the event counts as sent only when
    // every sender sent it (a sender that could not is tried again at the next start). An error of a
    // sender ends the attempt and leaves it unsent.
    void Start() override;

private:
    engine::Task<void> SendFirstOpen(engine::CancellationToken token);

    std::vector<IAnalyticsUniqueEventsSender*> _senders;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
