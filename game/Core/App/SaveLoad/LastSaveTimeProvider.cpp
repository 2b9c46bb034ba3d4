/*
 * Reads and writes one preference, stamped from the time provider rather than the system clock
 * directly. Before the first update the reader gets the earliest possible time, so any later time
 * compares as newer.
 */
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"

#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"

namespace game {

LastSaveTimeProvider::LastSaveTimeProvider(IPreferencesProvider& preferencesProvider,
                                           ITimeProvider& timeProvider)
    : _preferencesProvider(preferencesProvider), _timeProvider(timeProvider) {}

engine::DateTime LastSaveTimeProvider::GetLastSaveTime() const {
    return _preferencesProvider.Read(SaveTimeKey, engine::DateTime::MinValue);
}

void LastSaveTimeProvider::UpdateLastSaveTime() {
    _preferencesProvider.Write(SaveTimeKey, _timeProvider.GetTime());
}

}  // namespace game
