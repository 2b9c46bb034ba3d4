#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Services/Server/SaveCopyCodec.h"

namespace game {

class ServerManager;

// After a failed download of the server's save at the start: the game plays on the device's records
// while the uploads stay held (an upload would replace the server's save), and the download is tried
// again after FirstDelay seconds of unscaled time, each failure doubling the wait up to MaxDelay. Once
// the copy arrives, the player chooses in the saves-conflict window (shown in the meta scene, never in
// the middle of a battle): the device's records, which the uploads then write over the server's save,
// or the server's, which replace the device's save folder; the run then ends with saving switched off,
// so that the next start reads them. Root singleton; main thread.
class ServerSaveRetry {
public:
    using Dependencies = engine::TypeList<ServerManager&>;

    static constexpr double FirstDelay = 5;
    static constexpr double MaxDelay = 300;

    explicit ServerSaveRetry(ServerManager& serverManager) : _serverManager(serverManager) {}
    ~ServerSaveRetry() { _cancellation.Cancel(); }
    ServerSaveRetry(const ServerSaveRetry&) = delete;
    ServerSaveRetry& operator=(const ServerSaveRetry&) = delete;

    // Holds the uploads and starts the retries for the account `userInfo` describes; nothing while
    // they already run.
    void Start(AccountInfoResult userInfo);
    bool Running() const { return _running; }
    // The waits, for tests.
    void SetDelays(double first, double max) {
        _firstDelay = first;
        _maxDelay = max;
    }

private:
    engine::Task<void> Run(engine::CancellationToken token);
    // The player's choice; the window stays until it is made.
    engine::Task<void> Choose(bool fromServer);

    ServerManager& _serverManager;
    engine::CancellationTokenSource _cancellation;
    AccountInfoResult _userInfo;
    std::vector<SaveCopyCodec::StatePair> _copy;
    double _firstDelay = FirstDelay;
    double _maxDelay = MaxDelay;
    bool _running = false;
};

}  // namespace game
