#include "game/Contexts/Starters/ProgressResetter.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "game/Services/Saves/SavesManager.h"

namespace game {

void ProgressResetter::Start() {
    LocksResolver& locks = _resolver.Resolve<LocksResolver>();
    TutorialModule* tutorial = _resolver.TryResolve<TutorialModule>();
    const bool complete = locks.IsUnlocked(_tutorData.tutorCondition);
    if (tutorial) {
        tutorial->SetIsTutorComplete(complete);
        tutorial->SetCustomEventGate(
            [&locks, gate = _tutorData.tutorLockForCustomEvent] { return locks.IsUnlocked(gate); });
    }
    if (complete) return;
    engine::Log::Info("The tutorial is not finished: the progress of this device is not kept");
    // The first start keeps its date: a wipe must not make an old player look new.
    const std::string_view firstStartKey = ITimeProvider::FirstStartTimeKey;
    std::optional<std::string> firstStart;
    if (_preferences.HasKey(firstStartKey)) firstStart = _preferences.GetString(firstStartKey);
    _preferences.DeleteAll();
    if (firstStart) _preferences.SetString(firstStartKey, *firstStart);
    _preferences.Save();
    SavesManager::disableSave = true;
}

}  // namespace game
