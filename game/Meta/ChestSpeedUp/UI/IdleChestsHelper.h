#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"

namespace game {

class UiWindowPopUpsHelper;
class UiWindowsManager;

// Shows the replacement pop-up for every chest a full queue opened to make room, each once no other
// awaitable window is open. One per meta scene scope, from its build to its disposal.
class IdleChestsHelper final : public engine::IInitializeEntry, public engine::IDisposable {
public:
    using Dependencies =
        engine::TypeList<UiWindowsManager&, UiWindowPopUpsHelper*, engine::ISubscriber<ReplacedChestEvent>*>;

    IdleChestsHelper(UiWindowsManager& windows, UiWindowPopUpsHelper* popUps,
                     engine::ISubscriber<ReplacedChestEvent>* replaced)
        : _windows(windows), _popUps(popUps), _replaced(replaced) {}

    void Initialize() override;
    void Dispose() override;
    // Waits, a frame at a time, until no awaitable window is open; then shows the pop-up and waits
    // until it has been shown and closed.
    engine::Task<void> ShowReplacement(ReplacedChestEvent replaced);

private:
    UiWindowsManager& _windows;
    UiWindowPopUpsHelper* _popUps;
    engine::ISubscriber<ReplacedChestEvent>* _replaced;
    engine::Subscription _subscription;
    engine::CancellationTokenSource _disposed;
};

}  // namespace game
