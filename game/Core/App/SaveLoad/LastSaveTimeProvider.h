#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/di/TypeList.h"

namespace game {

class IPreferencesProvider;
class ITimeProvider;

// Remembers, in the preferences, the game-clock time of the last save sent to the game server.
class LastSaveTimeProvider {
public:
    static constexpr std::string_view SaveTimeKey = "LastServerSaveTime";

    using Dependencies = engine::TypeList<IPreferencesProvider&, ITimeProvider&>;
    LastSaveTimeProvider(IPreferencesProvider& preferencesProvider, ITimeProvider& timeProvider);

    // The stored time, or DateTime::MinValue when none is stored.
    engine::DateTime GetLastSaveTime() const;
    // Stores the game clock's current time.
    void UpdateLastSaveTime();

private:
    IPreferencesProvider& _preferencesProvider;
    ITimeProvider& _timeProvider;
};

}  // namespace game
