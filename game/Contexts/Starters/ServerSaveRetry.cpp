#include "game/Contexts/Starters/ServerSaveRetry.h"

#include <algorithm>
#include <string>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di_scene/ContainerScope.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Server/ServerManager.h"
#include "game/UI/Server/SavesConflictWindow.h"

namespace game {

void ServerSaveRetry::Start(AccountInfoResult userInfo) {
    _serverManager.HoldUploads();
    if (_running) return;
    _running = true;
    _userInfo = std::move(userInfo);
    engine::Log::Warning(
        "The server's save could not be loaded: the game goes on with this device's "
        "and uploads nothing until the download succeeds");
    Run(_cancellation.Token()).Forget();
}

engine::Task<void> ServerSaveRetry::Run(engine::CancellationToken token) {
    double delay = _firstDelay;
    for (;;) {
        co_await engine::Delay(delay, engine::DelayType::Unscaled, token);
        if (!_serverManager.UploadsHeld()) break;  // the player chose, or a later download succeeded
        std::optional<std::vector<SaveCopyCodec::StatePair>> copy;
        if (_serverManager.Available() && _serverManager.InitDone())
            copy = co_await _serverManager.FetchSaveCopy();
        if (copy) {
            _copy = std::move(*copy);
            break;
        }
        delay = std::min(delay * 2, _maxDelay);
    }
    if (!_serverManager.UploadsHeld()) {
        _running = false;
        co_return;
    }
    // Shown where the player is free to decide: in the meta scene.
    IdleMetaContext* meta = nullptr;
    while (!(meta = engine::ContainerScope::Find<IdleMetaContext>()) || !meta->IsBuilt())
        co_await engine::Delay(0.5, engine::DelayType::Unscaled, token);
    engine::Log::Info("The server's save arrived: the player chooses between it and this device's");
    SavesConflictWindow::ShowData data;
    data.userInfo = _userInfo;
    data.load = [this](bool fromServer) { return Choose(fromServer); };
    meta->GetContainer().Resolve<UiWindowsManager>().Show<SavesConflictWindow>(std::move(data), true);
}

engine::Task<void> ServerSaveRetry::Choose(bool fromServer) {
    _running = false;
    if (!fromServer) {
        engine::Log::Info("This device's saves are kept over the server's");
        _serverManager.KeepDeviceSaves();
        co_return;
    }
    // Nothing of this run may write over the copy: the records in memory are the device's.
    const bool savingWasOff = SavesManager::disableSave;
    SavesManager::disableSave = true;
    const bool applied = co_await _serverManager.ApplySaveCopy(std::move(_copy));
    if (!applied) {
        // The device's folder is as it was: play goes on with it, and the server's save is tried for
        // again.
        SavesManager::disableSave = savingWasOff;
        Start(_userInfo);
        co_return;
    }
    engine::Log::Info("The server's save replaced this device's: the game ends, and its next start reads it");
    engine::FrameLoop::Current().RequestQuit(0);
}

}  // namespace game
