#pragma once

#include <cstdint>
#include <optional>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Time/ITimeProvider.h"

namespace engine {
class Preferences;
}

namespace game {

// The game clock of the root scope: device UTC until SyncTime, then the server's time advanced by the
// monotonic clock, so that changing the device's date or time no longer moves it.
class TimeProvider final : public ITimeProvider, public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<ITimeProvider>;
    using Dependencies = engine::TypeList<engine::Preferences&>;

    // `prefs`: the engine's stored preferences, which keep the first start time.
    explicit TimeProvider(engine::Preferences& prefs) : _prefs(prefs) {}

    engine::DateTime GetTime() const override;
    // GetFirstStartGameTimeStatic, read once and then kept for the clock's life (the process's).
    engine::DateTime GetFirstStartGameTime() const override;
    bool Synced() const override { return _synced; }
    // Later calls replace the offset. The answer's travel time is not corrected for.
    void SyncTime(std::int64_t beforeSync, engine::DateTime returnSync) override;
    // Records the first start time on the very first launch and logs it.
    void Start() override;

private:
    engine::Preferences& _prefs;
    mutable std::optional<engine::DateTime> _firstTimeStart;
    bool _synced = false;
    // Server time minus the monotonic time when the server's time was asked for, in ticks.
    std::int64_t _diff = 0;
};

}  // namespace game
