#pragma once

#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/messaging/EventChannel.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Core/Social/IPlayGamesPlatform.h"
#include "game/Core/Social/ISocialAchievementReporter.h"

namespace engine {
class Device;
}

namespace game {

// The player signed in with the phone platform's game service; after SwitchToDeviceId, the device.
class GooglePlaySocialClient : public IIdProvider, public ISocialAchievementReporter {
public:
    // How long a cancelled sign-in waits, in game time, for the player to turn out signed in after all.
    static constexpr double LateSuccessWait = 5;

    GooglePlaySocialClient(IPlayGamesPlatform& playGames, const engine::Device& device, bool debugBuild);

    // Whether the platform's services are there (never in the editor); asked once per run.
    static bool Supported(bool isEditor, IPlayGamesPlatform& playGames);
    static void ForgetCachedAvailability() { _cachedResult.reset(); }

    // Activates the service (once, when the root scope is built).
    void Start();

    engine::Task<bool> Initialize() override;
    engine::Task<bool> AuthenticateManually() override;
    bool Initialized() const override;
    IdAndNickName GetIdAndNickName() const override;
    void SwitchToDeviceId() override { _switchedToDevice = true; }

    engine::ISubscriber<UserAuthenticated>& OnUserAuthenticate() override {
        return _onUserAuthenticate.Subscriber();
    }
    void ReportAchievement(const ISocialAchievementEntity& achievement, float percent,
                           ResultCallback result) override;

private:
    void HandleResult(engine::TaskCompletionSource<bool> completion, SignInStatus status);
    engine::Task<void> WaitForLateSuccess(engine::TaskCompletionSource<bool> completion);
    void Succeed(engine::TaskCompletionSource<bool>& completion);

    static inline std::optional<int> _cachedResult;

    IPlayGamesPlatform& _playGames;
    const engine::Device& _device;
    bool _debugBuild;
    std::string _id;
    std::string _nickName;
    bool _switchedToDevice = false;
    engine::EventChannel<UserAuthenticated> _onUserAuthenticate;
};

}  // namespace game
