/*
 * Runs the dependency check once and turns its status into the two flags that other services poll.
 * StartAsync awaits the helper, which waits the configured number of frames and then returns the
 * configured status or throws.
 */
#include "game/Services/Analytics/FirebaseService.h"

#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"

namespace game {
namespace {

// The SDK's check-and-fix-dependencies operation as the stand-in plays it.
engine::Task<StandInDependencyStatus> CheckAndFixDependenciesAsync(const PlatformStandInsConfig& standIns,
                                                                   engine::CancellationToken token) {
    // A negative frame count is raised to 0, so -5 waits like 0.
    co_await engine::DelayFrame(std::max(standIns.DependencyCheckFrames, 0), token);
    if (standIns.DependencyStatus == StandInDependencyStatus::Throws)
        throw engine::InvalidOperationException("The analytics SDK's dependency check failed");
    co_return standIns.DependencyStatus;
}

}  // namespace

engine::Task<void> FirebaseService::StartAsync(engine::CancellationToken token) {
    const StandInDependencyStatus status = co_await CheckAndFixDependenciesAsync(_standIns, token);
    if (status == StandInDependencyStatus::Available) {
        engine::Log::Debug("Firebase initialised");
        _initialized = true;
    } else {
        engine::Log::Error("Could not resolve all Firebase dependencies: " + engine::EnumToString(status));
    }
    // Set last and for either result: pollers read Initialized once this is true, so that answer
    // must already be final.
    _initializationFinished = true;
}

}  // namespace game
