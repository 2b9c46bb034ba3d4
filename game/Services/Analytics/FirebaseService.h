#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"

namespace game {

class PlatformStandInsConfig;

// Starts the analytics SDK when the root scope is built and tells whether it can be used. Its flags
// change once: both false, then InitializationFinished true with Initialized true or false.
class FirebaseService final : public engine::IAsyncStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IAsyncStartEntry>;
    using Dependencies = engine::TypeList<const PlatformStandInsConfig&>;

    explicit FirebaseService(const PlatformStandInsConfig& standIns) : _standIns(standIns) {}

    // The dependency check has ended.
    bool InitializationFinished() const { return _initializationFinished; }
    // The SDK can be used.
    bool Initialized() const { return _initialized; }

    // Awaits the SDK's dependency check. An error of the check ends the task with it, and neither flag
    // is set.
    engine::Task<void> StartAsync(engine::CancellationToken token) override;

private:
    const PlatformStandInsConfig& _standIns;
    bool _initializationFinished = false;
    bool _initialized = false;
};

}  // namespace game
