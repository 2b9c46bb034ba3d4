#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

class LazyMeta;
class LocalSaveProvider;
class PauseListener;
class ServerConfig;
class ServerManager;

// The single entry point for saving: counts every save, has the device's store write the changed
// records, and uploads all records to the game server when asked and when enough time has passed.
// Saves when the app goes to the background once the player has signed in. Main thread only.
class SavesManager : public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies =
        engine::TypeList<LazyMeta&, LocalSaveProvider&, ServerManager&, ServerConfig&, PauseListener&>;

    // While set, Save does nothing. Cleared by Init once per process; set by the start flow (a banned
    // player, an unfinished tutorial) and cleared by the tutorial when it completes.
    static inline bool disableSave = false;

    SavesManager(LazyMeta& metaCore, LocalSaveProvider& localSaveProvider, ServerManager& networkSaveProvider,
                 ServerConfig& serverConfig, PauseListener& pauseListener);

    // Counts the save, writes the changed records, and uploads when `sendToServer`, the server is in use
    // and `ignoreDelayForServer` is set or DelayBetweenSaves has passed since the last upload. The local
    // writes are on the disk when the returned task ends (the call itself returns while they are still
    // being written in the background); the result is false when saving is disabled, or when a due
    // upload cannot be made or fails, or when a record could not be written locally (it stays changed
    // and the next save retries it).
    engine::Task<bool> Save(bool sendToServer, bool ignoreDelayForServer);
    // With `fromServer` and the server available, replaces the save folder with the server's copy; on
    // any failure (logged) and otherwise, the local load, which does nothing (records load lazily).
    engine::Task<void> Load(bool fromServer);

    // After sign-in: saving on pause is allowed from now on.
    void Start() override { _canSave = true; }
    // The engine's once-per-process start hook.
    static void Init() {
        disableSave = false;
        _lastSaveFailed = false;
    }
    // Whether the last save of this process left a record unwritten; a run that ends so exits with 1.
    static bool LastSaveFailed() { return _lastSaveFailed; }
    // A pause (not a resume) after sign-in saves locally, without an upload.
    void OnPause(bool paused);

private:
    static inline bool _lastSaveFailed = false;

    LazyMeta& _metaCore;
    LocalSaveProvider& _localSaveProvider;
    ServerManager& _networkSaveProvider;
    ServerConfig& _serverConfig;
    engine::Subscription _pauseSubscription;
    // Unscaled seconds since app start of the last successful upload in this process.
    float _lastServerSaveTime = 0;
    bool _canSave = false;
};

}  // namespace game
