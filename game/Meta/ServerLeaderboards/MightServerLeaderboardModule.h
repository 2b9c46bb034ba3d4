#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/async/Delay.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleBase.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

// A server board whose score is the might: open once its lock is; while its season runs a change of
// might is sent SendDelay seconds later, so that a burst of changes is sent once, with the might of
// that moment. A send pending when the app is paused goes at once, on a token the pause leaves alone.
template <class TState>
class MightServerLeaderboardModule
    : public ServerLeaderboardModuleBase<TState, MightLeaderboardClientConfig> {
    using Base = ServerLeaderboardModuleBase<TState, MightLeaderboardClientConfig>;

public:
    engine::Task<void> EnableLeaderboard() override {
        co_await Base::EnableLeaderboard();
        if (_cts) _cts->Cancel();
        _cts.emplace();
        _sub = _mightSubscriber.Subscribe([this](const MightChangedEvent&) { PrepareToSendData().Forget(); });
    }

    engine::Task<void> PrepareToSendData() {
        if (_preparingToSendData || !_cts) co_return;
        _preparingToSendData = true;
        const engine::CancellationToken token = _cts->Token();
        const engine::CancellationToken life = this->ModuleToken();
        const bool waited =
            co_await engine::Delay(this->_boardConfig.SendDelay, engine::DelayType::Scaled, token)
                .SuppressCancellationThrow();
        if (life.IsCancellationRequested()) co_return;
        if (waited && !token.IsCancellationRequested())
            this->SetPlayerScore(_mightService.GetMight()).Forget();
        _preparingToSendData = false;
    }

    void OnPause(bool paused) override {
        if (_cts) _cts->Cancel();
        if (!paused) {
            _cts.emplace();
        } else if (_preparingToSendData) {
            // The request token is cancelled by the base's pause handling right after this: the pending
            // might goes on the module's own token instead, so it reaches the server.
            this->SetPlayerScore(_mightService.GetMight(), this->ModuleToken()).Forget();
            _preparingToSendData = false;
        }
        Base::OnPause(paused);
    }

    engine::Task<void> DisableLeaderboard() override {
        _sub.Dispose();
        if (_cts) _cts->Cancel();
        _preparingToSendData = false;
        co_await Base::DisableLeaderboard();
    }

    bool IsLeaderboardAvailable() override {
        return _locksResolver.IsUnlocked(this->_boardConfig.ActivationLock.get());
    }
    std::int64_t GetStartPlayerPoints() override {
        return static_cast<std::int64_t>(std::trunc(_mightService.GetMight()));
    }

    void Dispose() override {
        _sub.Dispose();
        if (_cts) _cts->Cancel();
        Base::Dispose();
    }

    bool PreparingToSendData() const { return _preparingToSendData; }

protected:
    MightServerLeaderboardModule(LazyState<TState>& state, const MightLeaderboardClientConfig& config,
                                 ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                 ILocksResolver& locksResolver, MightService& mightService,
                                 engine::ISubscriber<MightChangedEvent>& mightSubscriber,
                                 std::string_view moduleName)
        : Base(state, config, services, spriteMap, moduleName),
          _locksResolver(locksResolver),
          _mightService(mightService),
          _mightSubscriber(mightSubscriber) {}

private:
    ILocksResolver& _locksResolver;
    MightService& _mightService;
    engine::ISubscriber<MightChangedEvent>& _mightSubscriber;
    engine::Subscription _sub;
    bool _preparingToSendData = false;
    std::optional<engine::CancellationTokenSource> _cts;
};

}  // namespace game
