#include "game/Core/App/Time/TimeProvider.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/Core/App/Time/SystemTimer.h"

namespace game {

engine::DateTime TimeProvider::GetTime() const {
    if (!_synced) return engine::Clock::UtcNow();
    // UTC by construction; the mark keeps later conversions from shifting it by the time-zone offset.
    return engine::DateTime(_diff + SystemTimer::GetTicks(), engine::DateTimeKind::Utc);
}

engine::DateTime TimeProvider::GetFirstStartGameTime() const {
    if (!_firstTimeStart) _firstTimeStart = GetFirstStartGameTimeStatic(_prefs);
    return *_firstTimeStart;
}

void TimeProvider::SyncTime(std::int64_t beforeSync, engine::DateTime returnSync) {
    // A local answer is converted; a UTC or unmarked one is UTC already.
    const engine::DateTime server =
        returnSync.Kind() == engine::DateTimeKind::Local ? returnSync.ToUniversalTime() : returnSync;
    _diff = server.Ticks() - beforeSync;
    _synced = true;
    engine::Log::Info("Time after sync " + GetTime().ToString());
}

void TimeProvider::Start() {
    engine::Log::Info("First time start " + GetFirstStartGameTime().ToString());
}

}  // namespace game
