/*
 * Decides whether the first-open event is still owed and sends it through all senders. The
 * constructor may settle the question at once; otherwise Start launches a background wait that
 * ends by storing the result in the saved state.
 */
#include "game/Services/Analytics/Modules/AnalyticsUniqueEventsModule.h"

#include <algorithm>

#include "engine/async/WaitUntil.h"
#include "game/Core/App/Analytics/IAnalyticsUniqueEventsSender.h"
#include "game/Progress/Tutorial/ITutorialRestartCheck.h"

namespace game {

AnalyticsUniqueEventsModule::AnalyticsUniqueEventsModule(LazyState<AnalyticsUniqueEventsState>& state,
                                                         std::vector<IAnalyticsUniqueEventsSender*> senders,
                                                         ITutorialRestartCheck& tutorial)
    : MetaModuleBase(state, "AnalyticsUniqueEventsModule"), _senders(std::move(senders)) {
    if (!State().FirstOpen && !tutorial.ShouldRestartGame()) {
        State().FirstOpen = true;
        State().SetChanged();
    }
}

AnalyticsUniqueEventsModule::~AnalyticsUniqueEventsModule() {
    // The pending wait reads _senders through this, so it must be cancelled before the members go.
    _lifetime.Cancel();
}

void AnalyticsUniqueEventsModule::Start() {
    if (State().FirstOpen) return;
    SendFirstOpen(_lifetime.Token()).Forget();
}

engine::Task<void> AnalyticsUniqueEventsModule::SendFirstOpen(engine::CancellationToken token) {
    co_await engine::WaitUntil(
        [this] {
            // With no senders this is true at once, and the event then counts as sent.
            return std::all_of(
                _senders.begin(), _senders.end(),
                [](const IAnalyticsUniqueEventsSender* sender) { return sender->ReadyToSend(); });
        },
        token);
    bool sent = true;
    // The call stands left of && so that a failure does not skip later senders: results false,
    // true still call both and leave sent false.
    for (IAnalyticsUniqueEventsSender* sender : _senders) sent = sender->LogFirstOpenEvent() && sent;
    if (!sent) co_return;
    State().FirstOpen = true;
    State().SetChanged();
}

}  // namespace game
