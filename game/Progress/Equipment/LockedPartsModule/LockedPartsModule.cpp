/*
 * Toggles item locks by GUID in the saved state, and keeps the choice to hide the info pop-up.
 */
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"

namespace game {

void LockedPartsModule::ToggleLockedItem(const UnStackableGameResourceItem& item, bool& isLockedResult) {
    const bool wasLocked = IsItemLocked(item);
    if (wasLocked) {
        State().LockedParts.erase(item.Guid);
    } else {
        State().LockedParts.insert(item.Guid);
    }
    State().SetChanged();
    isLockedResult = !wasLocked;
    // Published after the change, so a subscriber that calls IsItemLocked gets the new answer.
    _lockedPart.Publish(LockedPartEvent{});
}

void LockedPartsModule::SetDontShowInfoPopUp() {
    State().DontShowInfoPopUp = true;
    State().SetChanged();
}

}  // namespace game
