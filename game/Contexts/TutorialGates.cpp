#include "game/Contexts/TutorialGates.h"

#include "engine/di/Container.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Services/Saves/SavesManager.h"

namespace game {

bool TutorialGates::IsConditionOpen() {
    // No condition asks nothing of the locks, which a scope without them could not answer.
    if (!_tutorData.tutorCondition) return true;
    return _resolver.Resolve<LocksResolver>().IsUnlocked(_tutorData.tutorCondition);
}

void TutorialGates::ResumeSaving() {
    SavesManager::disableSave = false;
    _resolver.Resolve<SavesManager>().Save(false, true).Forget();
}

}  // namespace game
