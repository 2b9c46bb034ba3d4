#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/SaveLoad/ISaveProvider.h"
#include "game/Core/VantorServerShared/Guid.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardPrizesShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/PlayerInfoShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/GroupingParams.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Core/VantorServerShared/Services/PromocodeResponse.h"
#include "game/Services/Server/SaveCopyCodec.h"

namespace engine {
class Application;
class Device;
class Pinger;
class RpcChannel;
}  // namespace engine

namespace game {

class IConnectionSourceProvider;
class IIdProvider;
class LastSaveTimeProvider;
class LocalSaveProvider;
class ServerConfig;

// The one client of the game server. Calls are made on one channel, each stamped with the "version"
// header and a deadline; they resume on the main thread and never retry. The wrappers never throw for
// server trouble (SyncTime is the exception): they log and answer their failure value. With the server
// switched off by its setting, or when the channel could not be built, no channel exists and the
// manager is unavailable for the whole run.
class ServerManager : public ISaveProvider {
public:
    using Interfaces = engine::TypeList<ISaveProvider>;
    using Dependencies =
        engine::TypeList<ServerConfig&, IIdProvider&, IConnectionSourceProvider&, LocalSaveProvider&,
                         LastSaveTimeProvider&, engine::Device&, engine::Application&, engine::Pinger&>;

    template <class T>
    using Answer = std::pair<bool, T>;

    // The temporary folders beside the save folder while a download is swapped in.
    static constexpr std::string_view LoadingSuffix = ".loading";
    static constexpr std::string_view LoadedSuffix = ".loaded";
    static constexpr std::string_view PreviousSuffix = ".old";

    ServerManager(ServerConfig& serverConfig, IIdProvider& idProvider,
                  IConnectionSourceProvider& connectionSourceProvider, LocalSaveProvider& localSaveProvider,
                  LastSaveTimeProvider& lastSaveTimeProvider, engine::Device& device,
                  engine::Application& application, engine::Pinger& pinger);
    ~ServerManager() override;

    // Signed in, switched on, built and with internet reachability; read anew on every call.
    virtual bool Available() const;
    // The last completed sign-in call answered success.
    bool InitDone() const { return _initDone; }
    void SetInitDone(bool value) { _initDone = value; }
    // The id part of the identity, read anew.
    std::optional<std::string> UserId() const;

    // Whether the server's host answers a ping within OnStartInitTimeOut of frame time.
    engine::Task<bool> CanBeAccessed();
    // The account after sign-in; none when unavailable or the call failed.
    engine::Task<std::optional<AccountInfoResult>> Init();
    // The server's UTC time. Throws RpcException when the call fails (bounded by OnStartInitTimeOut) and
    // InvalidOperationException when the server is not built.
    engine::Task<engine::DateTime> SyncTime();

    // Uploads every record as one packed copy; false when not attempted, refused by the server or
    // failed. Never replaces a server save this device has not taken: nothing is sent while the uploads
    // are held, nor with a `saveNumber` below the server's (unless the player kept the device's saves).
    engine::Task<bool> Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) override;
    // Replaces the save folder with the server's copy (FetchSaveCopy, then ApplySaveCopy); false (the
    // folder untouched) otherwise. Releases held uploads when it succeeds.
    engine::Task<bool> Load() override;
    // The server's copy, checked whole (every entry a registered record holding JSON); none when the
    // server is not usable, the call fails or the copy does not decode (logged).
    engine::Task<std::optional<std::vector<SaveCopyCodec::StatePair>>> FetchSaveCopy();
    // Writes a checked copy beside the save folder and swaps it in once the local writes still queued
    // have landed (waited for at most LocalWriteWait, with a warning each engine::File::SlowWaitNotice);
    // false (the folder untouched) otherwise.
    engine::Task<bool> ApplySaveCopy(std::vector<SaveCopyCodec::StatePair> pairs);
    static constexpr std::chrono::milliseconds DefaultLocalWriteWait{10000};
    void SetLocalWriteWait(std::chrono::milliseconds limit) { _localWriteWait = limit; }

    // The number of the server's save as last learnt: at sign-in, then from each accepted upload.
    std::optional<std::int64_t> ServerSaveNumber() const { return _serverSaveNumber; }
    // The server holds a save that this device could not take (its download failed): until the copy
    // is loaded or the player keeps the device's saves, nothing is uploaded over it.
    void HoldUploads() { _uploadsHeld = true; }
    bool UploadsHeld() const { return _uploadsHeld; }
    // The player chose the device's saves over the server's: uploads go on, whatever the numbers.
    void KeepDeviceSaves();

    // Leaderboards: the group-data calls of one type run one at a time, the other calls of that type
    // wait for them; a cancelled wait answers the failure value without a call.
    engine::Task<Answer<std::optional<LeaderboardGroupDataShared>>> GetCurrentLeaderboardData(
        PlayerInfoShared info, GroupingParams groupingParams, std::string type,
        engine::CancellationToken token = {});
    engine::Task<Answer<std::optional<LeaderboardGroupDataShared>>> SetPoints(
        float points, std::string type, engine::CancellationToken token = {});
    engine::Task<Answer<engine::DateTime>> GetTimeOfNextLeaderboard(std::string type,
                                                                    engine::CancellationToken token = {});
    engine::Task<Answer<std::optional<RewardDataShared>>> GetUnclaimedRewards(
        std::string type, engine::CancellationToken token = {});
    engine::Task<bool> MarkLeaderboardRewardsClaimed(std::string type, engine::CancellationToken token = {});
    engine::Task<Answer<std::optional<LeaderboardPrizesShared>>> GetRewardsForGroup(
        Guid groupId, engine::CancellationToken token = {});
    engine::Task<bool> SetLeaderboardPlayerInfo(PlayerInfoShared info, engine::CancellationToken token = {});
    void MarkLeaderboardUpdating(const std::string& type) { _leaderboardUpdateStatus[type] = true; }
    bool IsLeaderboardUpdating(const std::string& type) const;

    // Mail and promo codes: one call of a kind in flight; concurrent mail fetches share one call.
    engine::Task<std::optional<std::vector<MailItem>>> GetMailItems(engine::CancellationToken token = {});
    const std::vector<MailItem>& GetCachedMailItems() const { return _cachedMailItems; }
    // The cached mails themselves: the mail screens mark a claimed one at once.
    std::vector<MailItem>& CachedMailItems() { return _cachedMailItems; }
    engine::Task<bool> ClaimMail(std::string guid, engine::CancellationToken token = {});
    engine::Task<bool> DeleteMail(std::string guid, engine::CancellationToken token = {});
    engine::Task<std::optional<PromocodeResponse>> ActivatePromocode(std::string promocodeId,
                                                                     engine::CancellationToken token = {});

private:
    bool Usable() const { return Available() && _initDone; }
    // Finishes or undoes a swap of downloaded saves that a crash interrupted.
    void RecoverInterruptedLoad();
    engine::Task<std::vector<std::uint8_t>> Call(std::string_view path, std::vector<std::uint8_t> request,
                                                 const engine::TimeSpan& timeout,
                                                 engine::CancellationToken token);
    template <class R, class... Args>
    engine::Task<R> CallFor(std::string_view path, engine::TimeSpan timeout, engine::CancellationToken token,
                            const Args&... args);
    // Waits frame by frame while the type's group-data call runs; false when `token` ended the wait.
    engine::Task<bool> WaitWhileUpdating(const std::string& type, engine::CancellationToken token);
    static void LogLeaderboardFailure(std::exception_ptr error);
    // A group-data call: one per type in flight, the type marked updating while it runs.
    engine::Task<Answer<std::optional<LeaderboardGroupDataShared>>> GroupDataCall(
        std::string_view path, std::function<std::vector<std::uint8_t>()> body, std::string type,
        engine::CancellationToken token);
    engine::Task<bool> MailCall(std::string_view path, bool& flag, std::string guid,
                                engine::CancellationToken token);

    bool _initialized = false;
    ServerConfig& _serverConfig;
    std::unique_ptr<engine::RpcChannel> _channel;
    IIdProvider& _idProvider;
    IConnectionSourceProvider& _connectionSourceProvider;
    LocalSaveProvider& _localSaveProvider;
    LastSaveTimeProvider& _lastSaveTimeProvider;
    engine::Device& _device;
    engine::Application& _application;
    engine::Pinger& _pinger;
    std::map<std::string, bool, std::less<>> _leaderboardUpdateStatus;
    bool _isSaveSending = false;
    bool _isActivatePromocodeSending = false;
    std::vector<MailItem> _cachedMailItems;
    bool _isGetMailsSending = false;
    bool _isClaimMailSending = false;
    bool _isDeleteMailSending = false;
    bool _initDone = false;
    std::chrono::milliseconds _localWriteWait = DefaultLocalWriteWait;
    std::optional<std::int64_t> _serverSaveNumber;
    bool _uploadsHeld = false;
    bool _deviceSavesKept = false;
    // A held upload is reported once per hold.
    bool _heldReported = false;
};

}  // namespace game
