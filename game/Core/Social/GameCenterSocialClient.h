/*
 * Stands in the place of an iPhone identity provider whose sign-in, identity and achievement calls
 * all throw. Only the signed-in check and the event subscription can be used without an exception.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "engine/messaging/EventChannel.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Core/Social/ISocialAchievementReporter.h"

namespace game {

// The iPhone's sign-in: not implemented; every operation but the event fails.
class GameCenterSocialClient : public IIdProvider, public ISocialAchievementReporter {
public:
    // This is a plain function and not a coroutine, so the exception leaves the call itself; a
    // caller that only guards the co_await of a stored task would not catch it.
    engine::Task<bool> Initialize() override { throw engine::NotImplementedException("Game Center sign-in"); }
    engine::Task<bool> AuthenticateManually() override {
        throw engine::NotImplementedException("Game Center sign-in");
    }
    engine::Task<void> StartAsync() { throw engine::NotImplementedException("Game Center start"); }
    bool Initialized() const override { return false; }
    IdAndNickName GetIdAndNickName() const override {
        throw engine::NotImplementedException("Game Center identity");
    }
    engine::ISubscriber<UserAuthenticated>& OnUserAuthenticate() override {
        return _onUserAuthenticate.Subscriber();
    }
    void ReportAchievement(const ISocialAchievementEntity&, float, ResultCallback) override {
        throw engine::NotImplementedException("Game Center achievements");
    }

private:
    engine::EventChannel<UserAuthenticated> _onUserAuthenticate;
};

}  // namespace game
