#pragma once

#include "engine/di/TypeList.h"
#include "engine/messaging/EventChannel.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Core/Social/ISocialAchievementReporter.h"

namespace engine {
class Device;
}

namespace game {

// The device itself as the player's identity: always signed in, with no platform achievements.
class ByDeviceIdProvider : public IIdProvider, public ISocialAchievementReporter {
public:
    using Interfaces = engine::TypeList<IIdProvider, ISocialAchievementReporter>;
    using Dependencies = engine::TypeList<engine::Device&>;
    explicit ByDeviceIdProvider(const engine::Device& device) : _device(device) {}

    // (the device's unique identifier, its readable name).
    static IdAndNickName GetDeviceIdAndName(const engine::Device& device);

    engine::Task<bool> Initialize() override;
    engine::Task<bool> AuthenticateManually() override;
    bool Initialized() const override { return true; }
    IdAndNickName GetIdAndNickName() const override { return GetDeviceIdAndName(_device); }

    engine::ISubscriber<UserAuthenticated>& OnUserAuthenticate() override {
        return _onUserAuthenticate.Subscriber();
    }
    // Nothing to report to: the callback is not called.
    void ReportAchievement(const ISocialAchievementEntity&, float, ResultCallback) override {}

private:
    const engine::Device& _device;
    engine::EventChannel<UserAuthenticated> _onUserAuthenticate;
};

}  // namespace game
