#include "game/Meta/RateUs/AppRating.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Meta/RateUs/StorePageConfig.h"

namespace game {

AppRating::AppRating(const PlatformStandInsConfig& standIns, const StorePageConfig& storePage)
    : _standIns(standIns), _storePage(storePage) {}

engine::Task<void> AppRating::StartAsync(engine::CancellationToken token) {
    _reviewManager = true;
    // The review client answers its handle request a frame later with the configured code.
    co_await engine::NextFrame(token);
    const int code = _standIns.ReviewRequestError;
    if (code != static_cast<int>(ReviewErrorCode::NoError)) {
        engine::Log::Error("in app review init error " + std::to_string(code));
        // The handle stays empty, so later launches go to the store page.
        co_return;
    }
    // Just the presence of a value is tested, not the number.
    _playReviewInfo = 1;
}

engine::Task<void> AppRating::LaunchReview(std::function<void()> onShowCallback) {
    if (!_playReviewInfo) {
        engine::Log::Info("_playReview is Null");
        DirectlyOpen();
    } else {
        co_await engine::NextFrame();
        const int code = _standIns.ReviewLaunchError;
        engine::Log::Info("result of launch review " + std::to_string(code));
        // Any code but 0 opens the store page, for example 2, ErrorLaunchingFlow.
        if (code != static_cast<int>(ReviewErrorCode::NoError)) DirectlyOpen();
    }
    // Reached after success and failure alike; an empty callback is skipped.
    if (onShowCallback) onShowCallback();
}

engine::Task<void> AppRating::RunReview(std::function<void()> close) {
    co_await LaunchReview(std::move(close));
}

std::string AppRating::StorePageAddress() const {
    return "https://" + _storePage.Host + "/store/apps/details?id=" + _storePage.PackageIdentifier;
}

void AppRating::DirectlyOpen() {
    // No browser is opened from this build: the address it would open is logged.
    engine::Log::Info("Open store page " + StorePageAddress());
}

}  // namespace game
