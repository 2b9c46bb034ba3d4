#include "game/Services/Saves/SavesTriggerHandler.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Server/Data/ServerConfig.h"

namespace game {

SavesTriggerHandler::SavesTriggerHandler(SavesManager& savesManager, ServerConfig& serverConfig,
                                         engine::ISubscriber<GameResourceCountChanged>& resourceChanges,
                                         engine::ISubscriber<UnStackableResourceCountChanged>& itemChanges,
                                         engine::ISubscriber<CustomizationChangedEvent>& customizationChanges)
    : _savesManager(savesManager), _serverConfig(serverConfig) {
    _disposable.Add(resourceChanges.Subscribe([this](const GameResourceCountChanged&) { TriggerSave(); }));
    _disposable.Add(itemChanges.Subscribe([this](const UnStackableResourceCountChanged&) { TriggerSave(); }));
    _disposable.Add(
        customizationChanges.Subscribe([this](const CustomizationChangedEvent&) { TriggerSave(); }));
}

SavesTriggerHandler::~SavesTriggerHandler() {
    Dispose();
}

void SavesTriggerHandler::TriggerSave() {
    const double now = engine::Time::UnscaledTime();
    const auto delay = static_cast<double>(_serverConfig.DelayBeforeExtraSave.Seconds());
    if (_pending && now - _lastTriggerTime >= delay) {
        _lastTriggerTime = now;
        return;
    }
    if (_pending) {
        CancelPending();
    } else {
        _pendingSince = now;
    }
    // Each change restarts the wait, but never past MaxWaitBeforeSave after the first change behind it.
    const double wait = std::min(delay, std::max(0.0, _pendingSince + MaxWaitBeforeSave - now));
    // The source of a save that has run serves again once nothing holds it; otherwise a new one.
    if (!_cts || !_cts->TryReset()) {
        if (_cts) _cts->Cancel();
        _cts.emplace();
    }
    _pending = true;
    DelayedSave(_cts->Token(), wait).Forget();
    _lastTriggerTime = now;
}

engine::Task<void> SavesTriggerHandler::DelayedSave(engine::CancellationToken token, double seconds) {
    const bool waited =
        co_await engine::Delay(seconds, engine::DelayType::Unscaled, token).SuppressCancellationThrow();
    if (!waited) co_return;
    engine::Log::Info("Sending saves");
    _savesManager.Save(true, false).Forget();
    // The save ends what is pending; its own source is kept rather than cancelled, as no one waits on it.
    if (_pending && _cts->Token() == token) {
        _pending = false;
    } else {
        CancelPending();
    }
}

void SavesTriggerHandler::CancelPending() {
    if (!_pending) return;
    _pending = false;
    _cts->Cancel();
    _cts.reset();
}

void SavesTriggerHandler::Dispose() {
    _disposable.Dispose();
    CancelPending();
}

}  // namespace game
