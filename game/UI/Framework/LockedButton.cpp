/*
 * Routes each click by the state of a lock at that moment: the stored action when unlocked, a
 * pop-up otherwise. The look is refreshed on enabling and on start, while a click asks the
 * resolver again, so the outcome does not depend on the look being current.
 */
#include "game/UI/Framework/LockedButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void LockedButton::Inject(LocksResolver* resolver, UiWindowsManager* ui) {
    _resolver = resolver;
    _ui = ui;
}

bool LockedButton::IsUnlocked() {
    if (!_resolver) return false;
    if (!emptyLockMeansUnlocked && !_lock) return false;
    return _resolver->IsUnlocked(_lock);
}

void LockedButton::SetActionForUnlockedState(std::function<void()> action) {
    _actionIfUnlocked = std::move(action);
    _click.Dispose();
    // The listener reads _actionIfUnlocked when the click comes, so an empty action makes an
    // unlocked click do nothing.
    if (ButtonWithStates* button = buttonWithStates.Get())
        _click = button->AddListener([this] { ActionOrLockedPopup(); });
}

void LockedButton::ActionOrLockedPopup() {
    if (IsUnlocked()) {
        if (_actionIfUnlocked) _actionIfUnlocked();
    } else {
        ShowLockedPopup();
    }
}

void LockedButton::ShowLockedPopup() {
    if (!_ui) return;
    _ui->Show<PopUpWithParams, PopUpWithParamsShowData>(
        PopUpWithParamsShowData(localizationKeyForLockedPopup, GetValueForPopup()), true);
}

std::string LockedButton::GetValueForPopup() const {
    // The lock stores the wave that opens it, and the text names the one before: Wave 6 gives 5.
    if (const auto* waves = dynamic_cast<const ByCompletedWavesLock*>(_lock.get()))
        return FormatExtensions::Prettify(waves->Wave - 1);
    return {};
}

void LockedButton::OnEnable() {
    Refresh();
}

void LockedButton::Start() {
    Refresh();
}

void LockedButton::Refresh() {
    ButtonWithStates* button = buttonWithStates.Get();
    if (!button) return;
    const bool unlocked = IsUnlocked();
    // A locked button stays interactable because its click has to reach ShowLockedPopup; only the
    // state below tells the two apart.
    button->SetInteractable(true);
    button->ChangeState(unlocked ? ButtonWithStates::ButtonState::Enabled
                                 : ButtonWithStates::ButtonState::Disabled);
}

}  // namespace game
