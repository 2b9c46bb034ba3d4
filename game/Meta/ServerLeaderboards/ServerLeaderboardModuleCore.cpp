/*
 * Drives a server board through its seasons. TryUpdate asks for the state until a poll succeeds;
 * EnableLeaderboard starts PollingLoop, which polls at the configured interval until the season
 * ends, and DisableLeaderboard then returns to TryUpdate. Three token sources bound this work: the
 * module's life, the current loop and the requests, which a pause cancels. A coroutine may resume
 * after the module is gone, so each keeps its own copy of the life token and checks it before
 * touching members again.
 */
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleCore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardPlayerSource.h"
#include "game/Meta/ServerLeaderboards/SpriteMap.h"
#include "game/Services/Notifications/PauseListener.h"
#include "game/Services/Server/ServerManager.h"

namespace game {

namespace {

// Two separate ranges: 6 and 101 are known, 7 and 100 are not. A new tier must be added here, or
// League() reports it as Tier1.
bool IsKnownTier(PartTier tier) {
    const auto value = static_cast<std::int32_t>(tier);
    return (value >= 0 && value <= 6) || (value >= 101 && value <= 105);
}

}  // namespace

ServerLeaderboardModuleCore::ServerLeaderboardModuleCore(const ILeaderboardClientConfig& config,
                                                         ServerLeaderboardServices& services,
                                                         const SpriteMap& spriteMap)
    : _config(config), _services(services), _spriteMap(spriteMap) {
    // Pauses hold the requests from the start, not only once a season's loop runs: a board that has
    // not reached its group yet must not retry while the app is in the background either.
    _pauseSubscription =
        _services.Pause.PauseEvent().Subscribe([this](const bool& paused) { OnPause(paused); });
}

ServerLeaderboardModuleCore::~ServerLeaderboardModuleCore() {
    // Tasks still suspended find the module token cancelled when they resume and touch nothing.
    _moduleCts.Cancel();
    if (_loopCts) _loopCts->Cancel();
    _requestCts.Cancel();
}

engine::Guid ServerLeaderboardModuleCore::ToSaved(const Guid& id) {
    return engine::Guid(id.bytes);
}

Guid ServerLeaderboardModuleCore::ToWire(const engine::Guid& id) {
    Guid wire;
    wire.bytes = id.ToBytes();
    return wire;
}

engine::DateTime ServerLeaderboardModuleCore::Now() const {
    return _services.Time.GetTime();
}

// Unlike UpdateState(), does nothing while the server is unavailable.
void ServerLeaderboardModuleCore::Start() {
    if (!_services.Server.Available() || !IsLeaderboardAvailable()) return;
    TryUpdate(_moduleCts.Token()).Forget();
}

void ServerLeaderboardModuleCore::UpdateState() {
    if (_disposed) return;
    TryUpdate(_moduleCts.Token()).Forget();
}

engine::Task<void> ServerLeaderboardModuleCore::TryUpdate(engine::CancellationToken token) {
    const engine::CancellationToken life = _moduleCts.Token();
    if (!IsLeaderboardAvailable()) co_return;
    double retryDelay = FirstRetryDelay;
    bool success = false;
    while (!success && !token.IsCancellationRequested() && !life.IsCancellationRequested()) {
        try {
            // The token is taken anew for each attempt, since OnPause replaces the source on
            // resume and the old token stays cancelled.
            success = co_await UpdateState(_requestCts.Token());
        } catch (const std::exception& error) {
            engine::Log::Exception(error);
            // An exception, unlike a plain failure, ends the retries. Clearing the flag is skipped
            // when the module may already be destroyed.
            if (!life.IsCancellationRequested()) _isActive = false;
            co_return;
        }
        if (life.IsCancellationRequested() || success) co_return;
        // A failed poll waits longer each time, so a board without a connection does not call the
        // server every frame; while the app is paused it waits for the resume.
        const bool waited = co_await engine::Delay(retryDelay, engine::DelayType::Unscaled, token)
                                .SuppressCancellationThrow();
        if (!waited) co_return;
        if (life.IsCancellationRequested()) co_return;
        // Ends when OnPause(false) installs a fresh source.
        while (_requestCts.IsCancellationRequested()) {
            const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!next) co_return;
            if (life.IsCancellationRequested()) co_return;
        }
        // Doubles up to the polling interval: a first delay of 1 and an interval of 5 would give
        // waits of 1, 2, 4, 5, 5. The inner max keeps an interval shorter than the first delay
        // from lowering the cap below it.
        retryDelay = std::min(retryDelay * 2,
                              std::max(FirstRetryDelay, static_cast<double>(_config.UpdateInterval())));
    }
}

engine::Task<void> ServerLeaderboardModuleCore::PollingLoop(engine::CancellationToken loopToken) {
    const engine::CancellationToken life = _moduleCts.Token();
    double accumulated = 0;
    try {
        while (!loopToken.IsCancellationRequested()) {
            // While a previous season's place is unclaimed, the loop keeps polling past the end
            // instead of closing the season.
            if (_groupData && !_playerPlaceAtPreviousLeaderboard && _groupData->EndTime <= Now()) {
                co_await DisableLeaderboard();
                co_return;
            }
            if (loopToken.IsCancellationRequested()) co_return;
            // Counting starts at 0, so the first poll comes a full interval after the loop starts.
            accumulated += engine::Time::DeltaTime();
            if (accumulated >= _config.UpdateInterval()) {
                co_await UpdateState(loopToken);
                if (life.IsCancellationRequested()) co_return;
                // Reset, not reduced by the interval: the overshoot and the frames spent in the
                // request are not counted.
                accumulated = 0;
            }
            const bool next = co_await engine::NextFrame(loopToken).SuppressCancellationThrow();
            if (!next) co_return;
            if (life.IsCancellationRequested()) co_return;
        }
    } catch (const std::exception& error) {
        // The loop ends; clearing the flag lets the next poll that finds an open group start it again.
        engine::Log::Exception(error);
        if (!life.IsCancellationRequested()) _isActive = false;
    }
}

engine::Task<void> ServerLeaderboardModuleCore::EnableLeaderboard() {
    if (_disposed) co_return;
    // Stops the former loop before its source is replaced, so that two loops do not poll side by
    // side.
    if (_loopCts) _loopCts->Cancel();
    _loopCts.emplace();
    // Set before the loop starts, because DisableLeaderboard does nothing while the flag is clear.
    _isActive = true;
    PollingLoop(_loopCts->Token()).Forget();
}

engine::Task<void> ServerLeaderboardModuleCore::DisableLeaderboard() {
    if (!_isActive) co_return;
    _isActive = false;
    _shouldCheckUnclaimedRewards = true;
    if (_loopCts) _loopCts->Cancel();
    // Runs on the module token: the loop's token was just cancelled and would stop the search at
    // once.
    co_await TryUpdate(_moduleCts.Token());
}

void ServerLeaderboardModuleCore::OnPause(bool paused) {
    _requestCts.Cancel();
    // A cancelled source cannot be revived, so a resume needs a new one. After Dispose the
    // cancelled one stays.
    if (!paused && !_disposed) _requestCts = engine::CancellationTokenSource();
}

void ServerLeaderboardModuleCore::Dispose() {
    if (_disposed) return;
    // Set first, so that a later OnPause cannot reopen requests and EnableLeaderboard cannot start
    // a loop.
    _disposed = true;
    if (_loopCts) _loopCts->Cancel();
    _requestCts.Cancel();
    _moduleCts.Cancel();
    _pauseSubscription.Dispose();
}

LeaderboardState ServerLeaderboardModuleCore::GetState() {
    if (!_groupData) return LeaderboardState::Inactive;
    // At exactly EndTime the season is already Completed, matching the check in PollingLoop.
    return _groupData->EndTime > Now() ? LeaderboardState::Active : LeaderboardState::Completed;
}

engine::TimeSpan ServerLeaderboardModuleCore::GetTimeUntilEndOfLeaderboard() {
    if (!_groupData) return engine::TimeSpan();
    return _groupData->EndTime - Now();
}

engine::TimeSpan ServerLeaderboardModuleCore::GetTimeUntilEndOfLeaderboardCooldown() {
    return _nextStartTime - Now();
}

void ServerLeaderboardModuleCore::MarkAsOpenedInThisPeriod() {
    BoardState().wasOpenedInThisPeriod = true;
    SetChanged();
}

// An unknown saved value is left in the record and only read as Tier1; the warning is logged once
// per module.
PartTier ServerLeaderboardModuleCore::League() {
    const PartTier saved = BoardState().GroupLeague;
    if (IsKnownTier(saved)) return saved;
    if (!_warnedLeague) {
        _warnedLeague = true;
        engine::Log::Warning("The leaderboard " + std::string(Type()) + " has an unknown saved league " +
                             std::to_string(static_cast<std::int32_t>(saved)) + "; it counts as Tier1");
    }
    return PartTier::Tier1;
}

engine::Subscription ServerLeaderboardModuleCore::OnReset(std::function<void()> handler) {
    // Drops the event value, so handlers need no knowledge of its type. An empty handler would
    // throw when the event is raised.
    return _onReset.Subscriber().Subscribe([handler = std::move(handler)](const ResetRaised&) { handler(); });
}

}  // namespace game
