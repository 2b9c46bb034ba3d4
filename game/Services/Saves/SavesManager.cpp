/*
 * Runs each save in two stages, first to the device and then, if asked and due, to the server.
 * Both stages carry the same save number, and the local one always ends before the upload begins.
 * Loading goes the other way round: the server is tried first and the local store is the fallback.
 */
#include "game/Services/Saves/SavesManager.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/App/Meta/Modules/LazyMeta.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Services/Notifications/PauseListener.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Server/Data/ServerConfig.h"
#include "game/Services/Server/ServerManager.h"

namespace game {

SavesManager::SavesManager(LazyMeta& metaCore, LocalSaveProvider& localSaveProvider,
                           ServerManager& networkSaveProvider, ServerConfig& serverConfig,
                           PauseListener& pauseListener)
    : _metaCore(metaCore),
      _localSaveProvider(localSaveProvider),
      _networkSaveProvider(networkSaveProvider),
      _serverConfig(serverConfig),
      _pauseSubscription(
          pauseListener.PauseEvent().Subscribe([this](const bool& paused) { OnPause(paused); })) {}

engine::Task<bool> SavesManager::Save(bool sendToServer, bool ignoreDelayForServer) {
    // A disabled save leaves the counter and the last-save flag untouched.
    if (disableSave) co_return false;
    MetaCore& metaCore = _metaCore.Value();
    // Kept in a local, because another save may raise the counter while this one is waiting.
    const std::int64_t saveNumber = ++metaCore.SavesCounterState().SavesIterator;
    engine::Log::Info("Save game " + std::to_string(saveNumber));
    const bool saved = co_await _localSaveProvider.SaveRecords(metaCore.States(), saveNumber);
    _lastSaveFailed = !saved;
    if (!saved) engine::Log::Error("Save game " + std::to_string(saveNumber) + " left records unwritten");

    if (!sendToServer || !_serverConfig.UseServer()) co_return saved;
    const auto sinceUpload = static_cast<float>(engine::Time::UnscaledTime()) - _lastServerSaveTime;
    // With a delay of 60 and the last upload at 100, a save at 130 stays local and one at 160
    // uploads. Before any upload the time counts from 0, the app's start.
    if (!ignoreDelayForServer && static_cast<float>(_serverConfig.DelayBetweenSaves) > sinceUpload)
        co_return saved;
    if (!_networkSaveProvider.Available()) co_return false;
    const bool sent = co_await _networkSaveProvider.Save(metaCore.States(), saveNumber);
    // The upload time is not moved on a failure, so the next save that asks for the server can try
    // again without a new wait.
    if (!sent) co_return false;
    _lastServerSaveTime = static_cast<float>(engine::Time::UnscaledTime());
    engine::Log::Info("Saved to server");
    co_return true;
}

engine::Task<void> SavesManager::Load(bool fromServer) {
    if (fromServer && _networkSaveProvider.Available()) {
        if (!_networkSaveProvider.Available()) {
            engine::Log::Error("Try to load from server, but it is not available");
        } else {
            try {
                const bool loaded = co_await _networkSaveProvider.Load();
                if (!loaded) {
                    // Thrown to join the path of a load that throws: both are logged below and
                    // fall through to the local load.
                    throw engine::InvalidOperationException("Failed to load from server");
                }
                co_return;
            } catch (const std::exception& error) {
                engine::Log::Exception(error);
            }
        }
    }
    // Stands outside the handler because C++ does not allow co_await inside a catch block.
    co_await _localSaveProvider.Load();
}

void SavesManager::OnPause(bool paused) {
    if (!paused || !_canSave) return;
    engine::Log::Info("Save on Pause");
    // Not awaited, as the pause callback cannot wait for a task.
    Save(false, true).Forget();
}

}  // namespace game
