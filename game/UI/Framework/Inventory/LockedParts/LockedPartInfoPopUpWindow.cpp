/*
 * On closing, reads the toggle and, if it is on, passes the player's choice to the locked-parts
 * module.
 */
#include "game/UI/Framework/Inventory/LockedParts/LockedPartInfoPopUpWindow.h"

#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"

namespace game {

void LockedPartInfoPopUpWindow::OnCloseAction() {
    const CustomToggle* toggle = _dontShowToggle.Get();
    if (toggle && toggle->IsOn() && _lockedParts) _lockedParts->SetDontShowInfoPopUp();
}

}  // namespace game
