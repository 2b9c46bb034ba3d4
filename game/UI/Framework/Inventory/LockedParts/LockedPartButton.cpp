/*
 * Keeps the button's icon in step with the lock state held by the locked-parts module. Setup must
 * run before a tap can do anything, since ToggleLock works on the item remembered there.
 */
#include "game/UI/Framework/Inventory/LockedParts/LockedPartButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartInfoPopUpWindow.h"

namespace game {

void LockedPartButton::Setup(const UnStackableGameResourceItem& item) {
    _item = item;
    UpdateIcon(_lockedParts && _lockedParts->IsItemLocked(item));
}

void LockedPartButton::UpdateIcon(bool isLocked) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(isLocked ? _lockedSprite : _unlockedSprite);
}

void LockedPartButton::ToggleLock() {
    if (!_item || !_lockedParts) return;
    bool isLocked = false;
    _lockedParts->ToggleLockedItem(*_item, isLocked);
    UpdateIcon(isLocked);
    // Only a toggle that ends locked can open the window; unlocking never does.
    if (isLocked && _lockedParts->CanShowInfoPopUp() && _windows) _windows->Show<LockedPartInfoPopUpWindow>();
}

void LockedPartButton::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { ToggleLock(); }).AddTo(DestroyCancellationToken());
}

}  // namespace game
