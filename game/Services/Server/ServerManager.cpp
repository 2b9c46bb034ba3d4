/*
 * Carries the game's traffic with its server over one RPC channel: sign-in, save upload and
 * download, leaderboards, mail and promo codes. Requests get their deadline and version in one
 * place, and most failures are logged and turned into false or an empty answer. Init must have
 * been accepted before Save or Load does anything. Member flags keep overlapping requests apart,
 * and are cleared after failures too. A downloaded save is built beside the save folder and
 * swapped in by renames, in an order that the recovery run by the constructor can finish after an
 * interruption.
 */
#include "game/Services/Server/ServerManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/platform/Pinger.h"
#include "engine/rpc/RpcChannel.h"
#include "engine/rpc/RpcStatus.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/Social/IConnectionSourceProvider.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Core/VantorServerShared/Leaderboards/LeaderboardRequestData.h"
#include "game/Core/VantorServerShared/Serialization/RecordLogText.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Core/VantorServerShared/Services/StatesResponseCompressed.h"
#include "game/Services/Server/Data/ServerConfig.h"
#include "game/Services/Server/SaveCopyCodec.h"
#include "game/Services/Server/ServerVersionSetFilter.h"

namespace game {

namespace {

namespace fs = std::filesystem;

engine::TimeSpan Seconds(const SerializedTime& time) {
    return engine::TimeSpan::FromSeconds(static_cast<double>(time.Seconds()));
}

// Appends the suffix to the folder's own name, so "data/saves" with ".x" gives "data/saves.x". The
// result shares the parent folder, which lets the save swap work by renaming instead of copying.
fs::path Beside(const fs::path& folder, std::string_view suffix) {
    return folder.parent_path() / (folder.filename().string() + std::string(suffix));
}

}  // namespace

ServerManager::ServerManager(ServerConfig& serverConfig, IIdProvider& idProvider,
                             IConnectionSourceProvider& connectionSourceProvider,
                             LocalSaveProvider& localSaveProvider, LastSaveTimeProvider& lastSaveTimeProvider,
                             engine::Device& device, engine::Application& application, engine::Pinger& pinger)
    : _serverConfig(serverConfig),
      _idProvider(idProvider),
      _connectionSourceProvider(connectionSourceProvider),
      _localSaveProvider(localSaveProvider),
      _lastSaveTimeProvider(lastSaveTimeProvider),
      _device(device),
      _application(application),
      _pinger(pinger) {
    // Runs before the server setting is looked at: a swap cut short in an earlier run is settled
    // even when the server is now switched off.
    RecoverInterruptedLoad();
    if (!_serverConfig.UseServer()) return;
    // A channel that cannot be created is logged and leaves _initialized false. The manager still
    // exists then, and Available answers false for its whole life.
    try {
        _channel = std::make_unique<engine::RpcChannel>(_serverConfig.ServerUrl());
        _initialized = true;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

ServerManager::~ServerManager() {
    // Closing the channel fails the calls still under way, whose coroutines resume and write the
    // manager's other members (a leaderboard's updating flag): it closes first, while they exist.
    _channel.reset();
}

// Evaluated anew at each call, as sign-in state and reachability can change while the game runs.
// It does not cover the server's own acceptance of the user: Save and Load check _initDone for
// that as well.
bool ServerManager::Available() const {
    return _idProvider.Initialized() && _serverConfig.UseServer() && _initialized &&
           _device.InternetReachability() != engine::NetworkReachability::NotReachable;
}

std::optional<std::string> ServerManager::UserId() const {
    return _idProvider.GetIdAndNickName().first;
}

// A type that was never marked counts as idle, and asking about it adds no entry to the map.
bool ServerManager::IsLeaderboardUpdating(const std::string& type) const {
    const auto found = _leaderboardUpdateStatus.find(type);
    return found != _leaderboardUpdateStatus.end() && found->second;
}

// Starts one raw call; the body goes in and comes out as MessagePack bytes. The timeout becomes an
// absolute deadline at this moment, so time spent waiting before the call does not use it up. This
// is not a coroutine: without a channel it throws directly at the caller.
engine::Task<std::vector<std::uint8_t>> ServerManager::Call(std::string_view path,
                                                            std::vector<std::uint8_t> request,
                                                            const engine::TimeSpan& timeout,
                                                            engine::CancellationToken token) {
    if (!_channel) throw engine::InvalidOperationException("The game server is not in use.");
    engine::RpcCallOptions options;
    options.deadline = engine::Clock::UtcNow() + timeout;
    options.cancellation = std::move(token);
    // The filter gets the options before they are moved into the call below.
    ServerVersionSetFilter(_serverConfig.Version).SendAsync(options);
    return _channel->UnaryCall(path, std::move(request), std::move(options));
}

// Adds typed arguments and a typed answer to Call. The arguments are taken by reference and packed
// before the first suspension, so callers await the task in the same expression that creates it;
// storing the task first could leave it with references to dead temporaries. An answer of the
// wrong shape throws here, like a failed call.
template <class R, class... Args>
engine::Task<R> ServerManager::CallFor(std::string_view path, engine::TimeSpan timeout,
                                       engine::CancellationToken token, const Args&... args) {
    std::vector<std::uint8_t> body =
        co_await Call(path, MessagePackSerializer::PackArguments(args...), timeout, std::move(token));
    co_return MessagePackSerializer::Deserialize<R>(body);
}

// Tells whether the server's host responds, without using the RPC channel: the address is parsed
// and resolved, then pinged. Anything that goes wrong on the way is logged and answered with
// false.
engine::Task<bool> ServerManager::CanBeAccessed() {
    if (_device.InternetReachability() == engine::NetworkReachability::NotReachable) co_return false;
    const std::optional<engine::RpcAddress> address = engine::RpcAddress::Parse(_serverConfig._productionUrl);
    if (!address) {
        engine::Log::Error("Cannot probe the game server: \"" + _serverConfig._productionUrl +
                           "\" is not an address");
        co_return false;
    }
    std::shared_ptr<engine::PingRequest> ping;
    try {
        const std::vector<std::string> addresses = co_await _pinger.Resolve(address->host);
        // "localhost" resolves to ::1 and 127.0.0.1 on most systems; the second is the one listened on.
        // With only one address, that one is probed.
        const std::size_t index = address->host == "localhost" && addresses.size() > 1 ? 1 : 0;
        // Thrown into the handler below, so an empty result is reported like a failed lookup. The
        // index chosen above is not used before this check.
        if (addresses.empty()) throw engine::IOException("\"" + address->host + "\" has no address");
        ping = _pinger.Start(addresses[index], address->port, Seconds(_serverConfig.OnStartInitTimeOut));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Cannot probe the game server: ") + e.what());
        co_return false;
    }
    // The wait is counted in frame time next to the timeout given to the pinger. With the default
    // of 5 seconds at 60 frames a second the loop ends after about 300 frames at the latest.
    double elapsed = 0;
    const auto budget = static_cast<double>(_serverConfig.OnStartInitTimeOut.Seconds());
    while (elapsed < budget && !ping->IsDone()) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    // The result is taken before the request is released.
    const bool done = ping->IsDone();
    ping->Release();
    co_return done;
}

// Signs the user in and learns the number of the save the server holds. An empty result means that
// there was no usable answer; an answer whose Result is false is still handed to the caller, but
// keeps Save and Load closed. After an exception the fields keep what an earlier call stored.
engine::Task<std::optional<AccountInfoResult>> ServerManager::Init() {
    if (!Available()) co_return std::nullopt;
    const auto [id, nickName] = _idProvider.GetIdAndNickName();
    try {
        auto answer = co_await CallFor<std::optional<AccountInfoResult>>(
            IAccountInfoService::GetUserInfo, Seconds(_serverConfig.OnStartInitTimeOut), {}, id, nickName,
            std::optional<std::string>(_application.Version()));
        engine::Log::Info(answer ? RecordLogText::ToJson(*answer) : "null");
        if (!answer) co_return std::nullopt;
        _initDone = answer->Result;
        // Save compares later uploads with this number, so it is taken only from an accepted
        // sign-in.
        if (answer->Result) _serverSaveNumber = answer->LastSaveNumber;
        co_return answer;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        co_return std::nullopt;
    }
}

// Failures reach the caller here instead of being turned into a default, so the caller has to
// handle them.
engine::Task<engine::DateTime> ServerManager::SyncTime() {
    if (!_channel)
        throw engine::InvalidOperationException("The game server is not in use: there is no time to sync.");
    // Bounded like sign-in, so a silent server cannot hold the start forever.
    co_return co_await CallFor<engine::DateTime>(IAccountInfoService::GetUtcTime,
                                                 Seconds(_serverConfig.OnStartInitTimeOut), {});
}

// Lifts both guards against overwriting the server's save: the hold and the comparison of save
// numbers. If the server holds save 12 and this device is at 9, the upload of 9 now goes through,
// and 12 no longer blocks it.
void ServerManager::KeepDeviceSaves() {
    _deviceSavesKept = true;
    _uploadsHeld = false;
}

// Uploads all given states as one blob and answers true only when the server accepted it. The
// state pointers are read before the first await in the body and not used after it.
engine::Task<bool> ServerManager::Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) {
    // One upload runs at a time. A call made during another one is refused, not queued, so its
    // caller has to try again later.
    if (!Available() || _isSaveSending || !_initDone) co_return false;
    // An upload replaces the server's save whole: one this device has not taken is kept from it.
    if (_uploadsHeld) {
        if (!_heldReported)
            engine::Log::Warning(
                "Not uploaded: the server's save is not on this device yet (its download "
                "failed), and an upload would replace it");
        _heldReported = true;
        co_return false;
    }
    // Equal numbers pass: with save 7 on the server, 7 is uploaded and 6 is refused. While no
    // server number is known there is nothing to compare, and the upload goes ahead.
    if (!_deviceSavesKept && _serverSaveNumber && saveNumber < *_serverSaveNumber) {
        engine::Log::Warning("Not uploaded: the server holds save " + std::to_string(*_serverSaveNumber) +
                             ", newer than this device's " + std::to_string(saveNumber));
        co_return false;
    }
    // Set before the first await, so a second call made while this one is suspended sees it.
    // Packing is inside the try too, so an error there still reaches the line that clears the
    // flag.
    _isSaveSending = true;
    bool saved = false;
    try {
        std::vector<SaveCopyCodec::StatePair> pairs;
        pairs.reserve(states.size());
        for (IStateWrapper* state : states)
            pairs.emplace_back(std::string(state->TypeName()), state->SerializedState());
        std::vector<std::uint8_t> blob = SaveCopyCodec::Pack(pairs);
        const auto [id, nickName] = _idProvider.GetIdAndNickName();
        const bool accepted = co_await CallFor<bool>(
            ISaveLoadService::SaveCompressed, Seconds(_serverConfig.SaveTimeout), {}, id, nickName,
            std::optional<std::vector<std::uint8_t>>(std::move(blob)),
            std::optional<std::string>(_connectionSourceProvider.ConnectionSource()), saveNumber);
        // A refused upload is a failed one: the last upload time stays, so the next save tries again.
        if (accepted) {
            _lastSaveTimeProvider.UpdateLastSaveTime();
            // From now on this is the number that older saves are measured against.
            _serverSaveNumber = saveNumber;
            saved = true;
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    _isSaveSending = false;
    co_return saved;
}

// Brings the save folder back to one whole state after a swap that stopped midway. The "loading"
// folder may be partial and is dropped. The "loaded" folder exists only once every file was
// written, so it is moved into place. If the stop came after the old saves were moved away, only
// the last rename is left to do; if it came after that rename, only the old copy remains to be
// deleted.
void ServerManager::RecoverInterruptedLoad() {
    const fs::path saves = _localSaveProvider.SaveDir();
    const fs::path loading = Beside(saves, LoadingSuffix);
    const fs::path loaded = Beside(saves, LoadedSuffix);
    const fs::path previous = Beside(saves, PreviousSuffix);
    std::error_code error;
    fs::remove_all(loading, error);
    if (fs::exists(loaded)) {
        // The downloaded copy was complete: finish the swap.
        if (fs::exists(saves) && !fs::exists(previous)) fs::rename(saves, previous, error);
        // If the old saves could not be moved away they are still here, and the downloaded copy is
        // dropped below instead of being mixed with them.
        if (!fs::exists(saves)) fs::rename(loaded, saves, error);
    }
    fs::remove_all(previous, error);
    fs::remove_all(loaded, error);
}

// Downloads and checks the copy in memory, then writes it to disk. A failed download leaves the
// local files untouched, and only an applied copy lifts the hold on uploads.
engine::Task<bool> ServerManager::Load() {
    std::optional<std::vector<SaveCopyCodec::StatePair>> copy = co_await FetchSaveCopy();
    if (!copy) co_return false;
    const bool applied = co_await ApplySaveCopy(std::move(*copy));
    if (applied) {
        _uploadsHeld = false;
        _heldReported = false;
    }
    co_return applied;
}

engine::Task<std::optional<std::vector<SaveCopyCodec::StatePair>>> ServerManager::FetchSaveCopy() {
    // Needs an accepted Init first, like Save.
    if (!Available() || !_initDone) {
        engine::Log::Error("Try load from server but no available");
        co_return std::nullopt;
    }
    try {
        engine::Log::Info("StartLoading data from server");
        const auto [id, nickName] = _idProvider.GetIdAndNickName();
        const auto answer = co_await CallFor<std::optional<StatesResponseCompressed>>(
            ISaveLoadService::LoadCompressed, Seconds(_serverConfig.LoadTimeOut), {}, id, nickName);
        if (!answer || !answer->Success) {
            engine::Log::Error("Failed to load save");
            co_return std::nullopt;
        }
        // The whole copy is checked before anything is written.
        if (!answer->States) throw MessagePackException("StatesResponseCompressed.States: no save copy");
        // A blob that cannot be unpacked throws into the handler below and ends as an empty
        // result, like a failed call.
        std::vector<SaveCopyCodec::StatePair> pairs = SaveCopyCodec::Unpack(*answer->States);
        // One bad entry rejects the whole copy, so records from two different saves are not mixed.
        // The check covers the name and the JSON syntax, not whether the fields suit the record.
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& [name, json] = pairs[i];
            if (!name || !_localSaveProvider.IsRegisteredName(*name))
                throw engine::FormatException("save copy entry " + std::to_string(i) + ": \"" +
                                              name.value_or("null") + "\" is not a saved record");
            if (!json || !nlohmann::json::accept(*json))
                throw engine::FormatException("save copy entry " + std::to_string(i) + " (" + *name +
                                              "): its text is not JSON");
        }
        co_return pairs;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to load ") + e.what());
    }
    co_return std::nullopt;
}

// Replaces the save folder with the given records. Until the renames begin, the live folder is not
// touched, so a failure while writing costs only the temporary folder.
engine::Task<bool> ServerManager::ApplySaveCopy(std::vector<SaveCopyCodec::StatePair> pairs) {
    const fs::path saves = _localSaveProvider.SaveDir();
    const fs::path loading = Beside(saves, LoadingSuffix);
    const fs::path loaded = Beside(saves, LoadedSuffix);
    const fs::path previous = Beside(saves, PreviousSuffix);
    try {
        // Written beside the save folder, then swapped in whole.
        std::error_code ignored;
        // Leftovers of an earlier attempt must go: old files in "loading" would become part of the
        // new save, and a filled "loaded" folder would make the rename onto it fail.
        fs::remove_all(loading, ignored);
        fs::remove_all(loaded, ignored);
        fs::create_directories(loading);
        for (const auto& [name, json] : pairs) {
            if (!name || !json || !_localSaveProvider.IsRegisteredName(*name))
                throw engine::FormatException("the save copy holds an entry that is not a saved record");
            // The content goes through the save provider's EncryptDecrypt and the file name comes
            // from it as well. Only the last part of its path is used, otherwise the file would be
            // written into the live folder.
            std::vector<std::uint8_t> bytes(json->begin(), json->end());
            _localSaveProvider.EncryptDecrypt(bytes);
            co_await engine::File::WriteAllBytesAsync(
                loading / _localSaveProvider.SavePathFromTypeName(*name).filename(), std::move(bytes));
        }
        // A local write still queued would land in the swapped-in folder and bring an older record back.
        // Past the bound the copy is dropped instead: the local records stay as they are.
        if (!engine::File::WaitForAsyncOperations(_localWriteWait))
            throw engine::TimeoutException("the local saves still being written did not finish within " +
                                           std::to_string(_localWriteWait.count()) + " ms");
        // The order of the renames matters. This first one marks the copy as complete, which is
        // what RecoverInterruptedLoad looks for; the old saves are moved away next, and deleted
        // only after the new ones are in place. Stopped at any point between, either the old or
        // the new set is still whole on disk.
        fs::rename(loading, loaded);
        if (fs::exists(saves)) fs::rename(saves, previous);
        fs::rename(loaded, saves);
        fs::remove_all(previous, ignored);
        engine::Log::Info("Save loaded");
        co_return true;
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove_all(loading, ignored);
        engine::Log::Error(std::string("Failed to load ") + e.what());
    }
    // A failure after the first rename leaves the folders halfway through the swap; the recovery
    // used at startup settles them here too.
    RecoverInterruptedLoad();
    co_return false;
}

// Checks once a frame until no update of this leaderboard type is running. True means that the
// caller may go on, false that its token was cancelled, even if the type was idle from the start.
// An idle type costs no frame.
engine::Task<bool> ServerManager::WaitWhileUpdating(const std::string& type,
                                                    engine::CancellationToken token) {
    while (IsLeaderboardUpdating(type)) {
        if (token.IsCancellationRequested()) co_return false;
        // Cancellation is kept from throwing here, so the loop comes round to its own check and
        // answers false.
        co_await engine::NextFrame(token).SuppressCancellationThrow();
    }
    co_return !token.IsCancellationRequested();
}

// Rethrows the stored exception to sort it by type. Cancelled calls and passed deadlines are only
// warnings; other errors are logged as exceptions. The handlers are tried in order, so the RPC one
// stands first.
void ServerManager::LogLeaderboardFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::RpcException& e) {
        if (e.Code() == engine::RpcStatusCode::Cancelled ||
            e.Code() == engine::RpcStatusCode::DeadlineExceeded)
            engine::Log::Warning(e.what());
        else
            engine::Log::Exception(e);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

// The shared path of the two calls that fetch or change a group. It waits for a running update of
// the same type, marks the type as updating, then calls. Other leaderboard types are not held up.
// In the answer, first tells whether the call succeeded; second can be empty even then, when the
// server sent null.
engine::Task<ServerManager::Answer<std::optional<LeaderboardGroupDataShared>>> ServerManager::GroupDataCall(
    std::string_view path, std::function<std::vector<std::uint8_t>()> body, std::string type,
    engine::CancellationToken token) {
    Answer<std::optional<LeaderboardGroupDataShared>> answer{false, std::nullopt};
    if (!Usable()) co_return answer;
    const bool idle = co_await WaitWhileUpdating(type, token);
    if (!idle) co_return answer;
    // No await stands between the end of the wait and this mark, so the type is claimed as soon as
    // it is found idle.
    MarkLeaderboardUpdating(type);
    std::exception_ptr failure;
    try {
        const std::vector<std::uint8_t> response =
            co_await Call(path, body(), Seconds(_serverConfig.SaveTimeout), token);
        answer.second =
            MessagePackSerializer::Deserialize<std::optional<LeaderboardGroupDataShared>>(response);
        answer.first = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogLeaderboardFailure(failure);
    // Reached after success and failure alike. A type left marked would keep each later caller
    // waiting until its token is cancelled.
    _leaderboardUpdateStatus[type] = false;
    co_return answer;
}

engine::Task<ServerManager::Answer<std::optional<LeaderboardGroupDataShared>>>
ServerManager::GetCurrentLeaderboardData(PlayerInfoShared info, GroupingParams groupingParams,
                                         std::string type, engine::CancellationToken token) {
    // The user id is read when the call is made, after any wait.
    auto body = [this, info = std::move(info), groupingParams, type] {
        return MessagePackSerializer::PackArguments(
            LeaderboardRequestDataFull(type, UserId(), info, groupingParams));
    };
    // The lambda holds its own copy of the type, so the original can be moved on as the key to
    // wait for.
    return GroupDataCall(ILeaderboardService::GetOrCreateCurrentGroupData, std::move(body), std::move(type),
                         std::move(token));
}

engine::Task<ServerManager::Answer<std::optional<LeaderboardGroupDataShared>>> ServerManager::SetPoints(
    float points, std::string type, engine::CancellationToken token) {
    auto body = [this, points, type] {
        return MessagePackSerializer::PackArguments(LeaderboardRequestDataWithCount(type, UserId(), points));
    };
    return GroupDataCall(ILeaderboardService::SetPoints, std::move(body), std::move(type), std::move(token));
}

// A failed call carries the device's current UTC time in second, so callers have to look at first
// before they trust it as the server's answer.
engine::Task<ServerManager::Answer<engine::DateTime>> ServerManager::GetTimeOfNextLeaderboard(
    std::string type, engine::CancellationToken token) {
    Answer<engine::DateTime> answer{false, engine::Clock::UtcNow()};
    if (!Usable()) co_return answer;
    const bool idle = co_await WaitWhileUpdating(type, token);
    if (!idle) co_return answer;
    // Taken again because the wait may have lasted many frames.
    answer.second = engine::Clock::UtcNow();
    try {
        const LeaderboardRequestData request(type, UserId());
        answer.second =
            co_await CallFor<engine::DateTime>(ILeaderboardService::GetTimeOfNextLeaderboard,
                                               Seconds(_serverConfig.SaveTimeout), token, request);
        answer.first = true;
    } catch (...) {
        LogLeaderboardFailure(std::current_exception());
    }
    co_return answer;
}

// Waits for a running update of the type but does not mark one itself, so several such reads may
// overlap. True with an empty value means that the call worked and the server sent no reward data.
engine::Task<ServerManager::Answer<std::optional<RewardDataShared>>> ServerManager::GetUnclaimedRewards(
    std::string type, engine::CancellationToken token) {
    Answer<std::optional<RewardDataShared>> answer{false, std::nullopt};
    if (!Usable()) co_return answer;
    const bool idle = co_await WaitWhileUpdating(type, token);
    if (!idle) co_return answer;
    try {
        const LeaderboardRequestData request(type, UserId());
        answer.second = co_await CallFor<std::optional<RewardDataShared>>(
            ILeaderboardService::GetUnclaimedRewards, Seconds(_serverConfig.SaveTimeout), token, request);
        answer.first = true;
    } catch (...) {
        LogLeaderboardFailure(std::current_exception());
    }
    co_return answer;
}

// The response body is not read: a call that ends without an exception counts as claimed.
engine::Task<bool> ServerManager::MarkLeaderboardRewardsClaimed(std::string type,
                                                                engine::CancellationToken token) {
    if (!Usable()) co_return false;
    const bool idle = co_await WaitWhileUpdating(type, token);
    if (!idle) co_return false;
    try {
        const LeaderboardRequestData request(type, UserId());
        co_await Call(ILeaderboardService::ClaimRewards, MessagePackSerializer::PackArguments(request),
                      Seconds(_serverConfig.SaveTimeout), token);
        co_return true;
    } catch (...) {
        LogLeaderboardFailure(std::current_exception());
    }
    co_return false;
}

// Asks by group id and has no leaderboard type, so there is no update to wait for.
engine::Task<ServerManager::Answer<std::optional<LeaderboardPrizesShared>>> ServerManager::GetRewardsForGroup(
    Guid groupId, engine::CancellationToken token) {
    Answer<std::optional<LeaderboardPrizesShared>> answer{false, std::nullopt};
    if (!Usable()) co_return answer;
    try {
        answer.second = co_await CallFor<std::optional<LeaderboardPrizesShared>>(
            ILeaderboardService::GetRewardsForGroup, Seconds(_serverConfig.SaveTimeout), token, groupId);
        answer.first = true;
    } catch (...) {
        LogLeaderboardFailure(std::current_exception());
    }
    co_return answer;
}

// Neither waits for a leaderboard update nor marks one; calls may overlap, and a failed one is
// logged and answered with false.
engine::Task<bool> ServerManager::SetLeaderboardPlayerInfo(PlayerInfoShared info,
                                                           engine::CancellationToken token) {
    if (!Usable()) co_return false;
    try {
        const LeaderboardRequestDataWithInfo request(std::string(), UserId(), std::move(info));
        co_await Call(ILeaderboardService::SetPlayerInfo, MessagePackSerializer::PackArguments(request),
                      Seconds(_serverConfig.SaveTimeout), token);
        co_return true;
    } catch (...) {
        LogLeaderboardFailure(std::current_exception());
    }
    co_return false;
}

// Returns the mail list, with one fetch at a time. An unusable server gives the last list fetched,
// or nothing if there was none. A fetch that fails gives its own caller nothing but leaves the
// cached list, so callers that were waiting for it get the earlier one.
engine::Task<std::optional<std::vector<MailItem>>> ServerManager::GetMailItems(
    engine::CancellationToken token) {
    if (!Usable()) co_return _cachedMailItems;
    if (_isGetMailsSending) {
        // The fetch in flight answers for both.
        while (_isGetMailsSending) co_await engine::NextFrame(token);
        co_return _cachedMailItems;
    }
    _isGetMailsSending = true;
    std::optional<std::vector<MailItem>> answer;
    try {
        auto items = co_await CallFor<std::optional<std::vector<MailItem>>>(
            IMailService::GetItems, Seconds(_serverConfig.SaveTimeout), token, UserId());
        engine::Log::Info(RecordLogText::ToJson(items));
        // value_or copies here, so items is still whole for the move below. A null answer is
        // cached as an empty list, while the caller receives the null itself.
        _cachedMailItems = items.value_or(std::vector<MailItem>());
        answer = std::move(items);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    _isGetMailsSending = false;
    co_return answer;
}

// Shared by claim and delete, each with its own flag, so one of each may run at once. While a
// claim is under way a second one is refused, even for another mail. The flag is a member of the
// manager, which keeps the reference valid across the await.
engine::Task<bool> ServerManager::MailCall(std::string_view path, bool& flag, std::string guid,
                                           engine::CancellationToken token) {
    if (!Usable() || flag) co_return false;
    flag = true;
    bool answer = false;
    try {
        answer = co_await CallFor<bool>(path, Seconds(_serverConfig.SaveTimeout), token, UserId(),
                                        std::optional<std::string>(std::move(guid)));
        engine::Log::Info(answer ? "true" : "false");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        answer = false;
    }
    flag = false;
    co_return answer;
}

engine::Task<bool> ServerManager::ClaimMail(std::string guid, engine::CancellationToken token) {
    return MailCall(IMailService::Claim, _isClaimMailSending, std::move(guid), std::move(token));
}

engine::Task<bool> ServerManager::DeleteMail(std::string guid, engine::CancellationToken token) {
    return MailCall(IMailService::Delete, _isDeleteMailSending, std::move(guid), std::move(token));
}

// Empty means refused because another activation is running, or failed, or answered with null; the
// caller cannot tell these apart from the result.
engine::Task<std::optional<PromocodeResponse>> ServerManager::ActivatePromocode(
    std::string promocodeId, engine::CancellationToken token) {
    if (!Usable() || _isActivatePromocodeSending) co_return std::nullopt;
    _isActivatePromocodeSending = true;
    std::optional<PromocodeResponse> answer;
    try {
        // Codes are sent in lower case, so "Gift20" goes out as "gift20". The unsigned char
        // parameter is needed because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        std::transform(promocodeId.begin(), promocodeId.end(), promocodeId.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        answer = co_await CallFor<std::optional<PromocodeResponse>>(
            IPromocodeService::Activate, Seconds(_serverConfig.SaveTimeout), token, UserId(),
            std::optional<std::string>(promocodeId));
        engine::Log::Info(answer ? RecordLogText::ToJson(*answer) : "null");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        answer.reset();
    }
    _isActivatePromocodeSending = false;
    co_return answer;
}

}  // namespace game
