#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "game/Utils/Event.h"

namespace game {

class MailManager;

// The mail badge of the profile screen and of the hub's profile button: fetches again after a claim or
// a delete, and passes on the manager's verdict after every fetch.
class MailPoiHelper final : public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IDisposable>;
    using Dependencies = engine::TypeList<MailManager&>;

    explicit MailPoiHelper(MailManager& mailManager);
    ~MailPoiHelper() override;

    Event<bool> OnShowPoi;

    // With `fetchMail` a silent fetch starts first (not awaited); the answer is on the cached list.
    bool CanShowPoi(bool fetchMail);
    void FetchMailForPoiUpdate();
    void Dispose() override;

private:
    MailManager& _mailManager;
    engine::CancellationTokenSource _cts;
    Event<>::Subscription _claimed;
    Event<>::Subscription _deleted;
    Event<bool>::Subscription _showPoi;
    bool _disposed = false;
};

}  // namespace game
