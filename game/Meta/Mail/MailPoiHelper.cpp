/*
 * Answers the mail manager's claim and delete events with a silent refetch each, and passes on the
 * badge verdict that the manager raises. Disposing cancels fetches under way and drops the
 * subscriptions.
 */
#include "game/Meta/Mail/MailPoiHelper.h"

#include "game/Meta/Mail/MailManager.h"

namespace game {

MailPoiHelper::MailPoiHelper(MailManager& mailManager) : _mailManager(mailManager) {
    _claimed = _mailManager.OnClaimed.Subscribe([this] { FetchMailForPoiUpdate(); });
    _deleted = _mailManager.OnDeleted.Subscribe([this] { FetchMailForPoiUpdate(); });
    _showPoi = _mailManager.OnShowPoi.Subscribe([this](bool show) { OnShowPoi.Invoke(show); });
}

MailPoiHelper::~MailPoiHelper() {
    Dispose();
}

bool MailPoiHelper::CanShowPoi(bool fetchMail) {
    if (fetchMail) FetchMailForPoiUpdate();
    return _mailManager.CanShowMailPoi();
}

void MailPoiHelper::FetchMailForPoiUpdate() {
    if (_disposed) return;
    // Manager and token are coroutine parameters, not captures: the closure is gone after this
    // statement while the fetch may still be suspended.
    [](MailManager& manager, engine::CancellationToken token) -> engine::Task<void> {
        try {
            co_await manager.GetMailItemsSilenceCall(token);
        } catch (const engine::OperationCanceledException&) {
        }
    }(_mailManager, _cts.Token())
                                                                     .Forget();
}

void MailPoiHelper::Dispose() {
    // The destructor calls this too, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    _cts.Cancel();
    _cts.Dispose();
    _claimed.Dispose();
    _deleted.Dispose();
    _showPoi.Dispose();
}

}  // namespace game
