#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"

namespace game {

class PlatformStandInsConfig;
class StorePageConfig;

// The platform's in-app review: a review handle requested once per run at start and used by every
// launch; without a handle, or when a launch fails, the app's store page opens instead.
class AppRating final : public engine::IAsyncStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IAsyncStartEntry>;
    using Dependencies = engine::TypeList<const PlatformStandInsConfig&, const StorePageConfig&>;
    // The review client's error codes.
    enum class ReviewErrorCode : int {
        NoError = 0,
        ErrorRequestingFlow = 1,
        ErrorLaunchingFlow = 2,
        PlayStoreNotFound = 3
    };

    AppRating(const PlatformStandInsConfig& standIns, const StorePageConfig& storePage);

    engine::Task<void> StartAsync(engine::CancellationToken token) override;
    // Calls `onShowCallback` once the review flow or the store page is done with, on both paths.
    engine::Task<void> LaunchReview(std::function<void()> onShowCallback);
    engine::Task<void> RunReview(std::function<void()> close);
    // Opens the app's store page: https://<host>/store/apps/details?id=<package>.
    void DirectlyOpen();
    std::string StorePageAddress() const;
    bool HasReviewHandle() const { return _playReviewInfo.has_value(); }

private:
    const PlatformStandInsConfig& _standIns;
    const StorePageConfig& _storePage;
    bool _reviewManager = false;
    std::optional<int> _playReviewInfo;
};

}  // namespace game
