/*
 * Keeps the time of the last save as one preferences entry, stamped from the injected time
 * provider. With no entry stored, reads give DateTime::MinValue, so a missing save sorts before
 * every real one.
 */
#include "game/Core/SaveLoad/LastSaveTimeProvider.h"

#include "game/Core/Preferences/IPreferencesProvider.h"
#include "game/Meta/Utils/ITimeProvider.h"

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
