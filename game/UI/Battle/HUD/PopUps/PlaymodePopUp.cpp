/*
 * Supplies the pop-ups' default behaviour: a check that finishes at once, and a visible flag
 * stored before it is announced, so a listener calling Visible() reads the new value.
 */
#include "game/UI/Battle/HUD/PopUps/PlaymodePopUp.h"

namespace game {

engine::Task<void> PlaymodePopUp::Check() {
    co_return;
}

void PlaymodePopUp::SetVisible(bool visible) {
    _visible = visible;
    VisibilityChanged.Invoke(visible);
}

void PlaymodePopUp::HideOrShow(bool status) {
    if (status)
        OnOtherPopUpShow();
    else
        OnOtherPopUpHide();
}

}  // namespace game
