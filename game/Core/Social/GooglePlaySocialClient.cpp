/*
 * Signs the player in through Play Games and turns its callbacks into tasks. Both sign-in paths
 * end in HandleResult, which completes the task at once or, after a cancel, keeps watching for a
 * late success. Succeed stores the identity before it completes the task and publishes the event,
 * so whoever reacts can already read it. When the client has switched to the device, the identity
 * comes from ByDeviceIdProvider instead.
 */
#include "game/Core/Social/GooglePlaySocialClient.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/Social/ByDeviceIdProvider.h"
#include "game/Core/Social/ISocialAchievementEntity.h"

namespace game {

GooglePlaySocialClient::GooglePlaySocialClient(IPlayGamesPlatform& playGames, const engine::Device& device,
                                               bool debugBuild)
    : _playGames(playGames), _device(device), _debugBuild(debugBuild) {}

bool GooglePlaySocialClient::Supported(bool isEditor, IPlayGamesPlatform& playGames) {
    if (isEditor) return false;
    // The platform is asked once and its code reused by later calls; the editor answer above is
    // given without touching the cache.
    if (!_cachedResult) {
        const int code = playGames.ServicesAvailability();
        engine::Log::Info("GALogController Log IsPlayServicesAvailable value:" + std::to_string(code));
        _cachedResult = code;
    }
    return *_cachedResult == 0;
}

void GooglePlaySocialClient::Start() {
    _playGames.Activate(_debugBuild);
}

engine::Task<bool> GooglePlaySocialClient::Initialize() {
    // The callback holds a copy of the completion source that shares its result with the returned
    // task, so the task can finish after this method has returned. It also captures this, so the
    // client must outlive the sign-in.
    engine::TaskCompletionSource<bool> completion;
    _playGames.Authenticate([this, completion](SignInStatus status) { HandleResult(completion, status); });
    return completion.Task();
}

engine::Task<bool> GooglePlaySocialClient::AuthenticateManually() {
    engine::TaskCompletionSource<bool> completion;
    _playGames.ManuallyAuthenticate(
        [this, completion](SignInStatus status) { HandleResult(completion, status); });
    return completion.Task();
}

bool GooglePlaySocialClient::Initialized() const {
    return _switchedToDevice || _playGames.IsAuthenticated();
}

IIdProvider::IdAndNickName GooglePlaySocialClient::GetIdAndNickName() const {
    if (_switchedToDevice) return ByDeviceIdProvider::GetDeviceIdAndName(_device);
    if (!_id.empty()) return {_id, _nickName};
    // Reached before a sign-in, and also after one where the platform gave "0" as the id:
    // Initialized can be true while both values are empty.
    return {std::nullopt, std::nullopt};
}

void GooglePlaySocialClient::Succeed(engine::TaskCompletionSource<bool>& completion) {
    // The platform reports "0" for a player it has no id for.
    if (_playGames.UserId() != "0") {
        _id = _playGames.UserId();
        _nickName = _playGames.UserDisplayName();
    }
    // A later callback for the same sign-in changes nothing.
    if (completion.TrySetResult(true)) _onUserAuthenticate.Publisher().Publish(UserAuthenticated{});
}

void GooglePlaySocialClient::HandleResult(engine::TaskCompletionSource<bool> completion,
                                          SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            engine::Log::Info("GP success Success");
            Succeed(completion);
            return;
        case SignInStatus::InternalError:
            engine::Log::Error("GP errror InternalError");
            completion.TrySetResult(false);
            return;
        case SignInStatus::Canceled:
            engine::Log::Error("GP errror Canceled");
            // Canceled is not final: the task stays pending while the detached wait runs, and that
            // wait takes over completing it.
            WaitForLateSuccess(std::move(completion)).Forget();
            return;
        default:
            throw engine::ArgumentOutOfRangeException("obj");
    }
}

// Checks once per frame, adding up frame times, until the player is authenticated or the sum
// exceeds LateSuccessWait. With a limit of 1 and frames of 0.25, the sum 1.0 still passes the test
// and the loop ends at 1.25.
engine::Task<void> GooglePlaySocialClient::WaitForLateSuccess(engine::TaskCompletionSource<bool> completion) {
    double waited = 0;
    while (!_playGames.IsAuthenticated() && waited <= LateSuccessWait) {
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
    }
    // Asked again because the loop can end for either reason; a success that arrives on the last
    // frame still counts.
    if (_playGames.IsAuthenticated()) {
        engine::Log::Info("But auth success");
        Succeed(completion);
    } else {
        completion.TrySetResult(false);
    }
}

void GooglePlaySocialClient::ReportAchievement(const ISocialAchievementEntity& achievement, float percent,
                                               ResultCallback result) {
    if (!Initialized()) {
        engine::Log::Error("Could not report an achievement: Play Games not initialized");
        return;
    }
    const Optional<SocialAchievement>& platform = achievement.GooglePlayAchievement();
    // An achievement with no enabled Google Play entry is skipped quietly. As with the return
    // above, the result callback is not called, so callers must not wait for it.
    if (!platform.Enabled()) return;
    // The callback is moved into the lambda because the platform may answer after this method has
    // returned; an empty callback is allowed and ignored.
    _playGames.ReportProgress(platform.Value().Id, percent, [result = std::move(result)](bool success) {
        if (result) result(success);
    });
}

}  // namespace game
