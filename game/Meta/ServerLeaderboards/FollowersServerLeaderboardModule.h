/*
 * Feeds a server board from the changes of one configured resource. EnableLeaderboard subscribes
 * to the count messages, HandleResCountChanged turns gains into scores, and DisableLeaderboard or
 * Dispose ends the subscription. The constructor is protected: a derived board supplies the state
 * type and the module name.
 */
#pragma once

#include <string_view>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleBase.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

// A server board whose score is the followers balance: open once its lock is, it sends the balance at
// each new group and, while its season runs, after every gain (a spend sends nothing).
template <class TState>
class FollowersServerLeaderboardModule
    : public ServerLeaderboardModuleBase<TState, FollowersLeaderboardClientConfig> {
    using Base = ServerLeaderboardModuleBase<TState, FollowersLeaderboardClientConfig>;

public:
    engine::Task<void> EnableLeaderboard() override {
        // The base finishes enabling before the subscription exists, so no balance change is sent
        // as a score in the meantime.
        co_await Base::EnableLeaderboard();
        const GameResourceBase* followers = this->_boardConfig.Resource.TryGet();
        _sub = _resourceSub.Subscribe(
            [this](const GameResourceCountChanged& message) { HandleResCountChanged(message); },
            [followers](const GameResourceCountChanged& message) {
                // The second callback is the filter: other resources never reach the handler, and
                // with no configured resource nothing does.
                return followers && message.Resource == followers;
            });
    }

    engine::Task<void> DisableLeaderboard() override {
        // Unsubscribed before the base shuts down, so a late gain cannot send a score to a closing
        // board.
        _sub.Dispose();
        co_await Base::DisableLeaderboard();
    }

    bool IsLeaderboardAvailable() override {
        // Asked afresh on each call; no answer is kept.
        return _locksResolver.IsUnlocked(this->_boardConfig.ActivationLock.get());
    }
    std::int64_t GetStartPlayerPoints() override { return _gameResourcesModule.FollowersCount(); }

    // Sends the new balance, not the gain: going from 100 to 130 sends 130, while dropping to 110
    // has a negative Diff and sends nothing. The send is not awaited.
    void HandleResCountChanged(const GameResourceCountChanged& message) {
        if (message.Diff > 0) this->SetPlayerScore(static_cast<float>(message.NewCount)).Forget();
    }

    // Covers a module disposed without being disabled first; the callback captures this and must
    // not outlive it.
    void Dispose() override {
        _sub.Dispose();
        Base::Dispose();
    }

protected:
    FollowersServerLeaderboardModule(LazyState<TState>& state, const FollowersLeaderboardClientConfig& config,
                                     ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                     ILocksResolver& locksResolver,
                                     engine::ISubscriber<GameResourceCountChanged>& resourceSub,
                                     GameResourcesModule& gameResourcesModule, std::string_view moduleName)
        : Base(state, config, services, spriteMap, moduleName),
          _locksResolver(locksResolver),
          _gameResourcesModule(gameResourcesModule),
          _resourceSub(resourceSub) {}

private:
    // These references are not owned, so what they refer to has to outlive the module.
    ILocksResolver& _locksResolver;
    GameResourcesModule& _gameResourcesModule;
    engine::ISubscriber<GameResourceCountChanged>& _resourceSub;
    engine::Subscription _sub;
};

}  // namespace game
