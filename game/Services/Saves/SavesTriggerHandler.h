#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Progress/Customization/CustomizationEvents.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"

namespace game {

class SavesManager;
class ServerConfig;

// Saves (and uploads when due) shortly after the wallet or the profile customisation changes: a burst
// of changes closer together than DelayBeforeExtraSave gives one save, DelayBeforeExtraSave after its
// last change; a steady stream of changes still saves at the latest MaxWaitBeforeSave seconds after the
// first change behind the pending save.
class SavesTriggerHandler : public IAfterAuthStartable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies =
        engine::TypeList<SavesManager&, ServerConfig&, engine::ISubscriber<GameResourceCountChanged>&,
                         engine::ISubscriber<UnStackableResourceCountChanged>&,
                         engine::ISubscriber<CustomizationChangedEvent>&>;

    // The longest a change waits for its save while further changes keep coming (unscaled seconds).
    static constexpr double MaxWaitBeforeSave = 10;

    SavesTriggerHandler(SavesManager& savesManager, ServerConfig& serverConfig,
                        engine::ISubscriber<GameResourceCountChanged>& resourceChanges,
                        engine::ISubscriber<UnStackableResourceCountChanged>& itemChanges,
                        engine::ISubscriber<CustomizationChangedEvent>& customizationChanges);
    ~SavesTriggerHandler() override;

    // Nothing to do: the constructor subscribes.
    void Start() override {}
    // Starts the delayed save, or puts it off until DelayBeforeExtraSave after now.
    void TriggerSave();
    // Unsubscribes and cancels a pending save.
    void Dispose() override;

    bool HasPendingSave() const { return _pending; }

private:
    engine::Task<void> DelayedSave(engine::CancellationToken token, double seconds);
    void CancelPending();

    SavesManager& _savesManager;
    ServerConfig& _serverConfig;
    engine::DisposableBag _disposable;
    // The source of the pending save, kept after its save ran for the next one.
    std::optional<engine::CancellationTokenSource> _cts;
    bool _pending = false;
    double _lastTriggerTime = 0;
    // When the first change behind the pending save arrived.
    double _pendingSince = 0;
};

}  // namespace game
