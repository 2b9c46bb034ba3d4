/*
 * Ties a navigation button's badges and its locked look to one LockByCondition. A tap on the
 * inactive button gathers the text of the lock's conditions and shows it in the pop-up panel.
 */
#include "game/UI/Framework/Idle/Meta/MetaScreenButton.h"

#include <memory>

namespace game {

void MetaScreenButton::Start() {
    if (engine::Button* inactive = _inactiveButton.Get())
        inactive->OnClick().AddListener([this] { ShowPopUp(); }).AddTo(DestroyCancellationToken());
}

void MetaScreenButton::SetPoiActive(bool value) {
    const LockByCondition* lock = _lockByCondition.Get();
    // The lock is read only during this call, so badges hidden by it stay hidden after an unlock
    // until SetPoiActive(true) is called again.
    const bool shown = value && (!lock || lock->IsUnlocked());
    for (const engine::Ref<engine::SceneObject>& poi : _poi) {
        if (engine::SceneObject* object = poi.Get()) object->SetActive(shown);
    }
}

std::string MetaScreenButton::LockText() const {
    const LockByCondition* lock = _lockByCondition.Get();
    if (!lock || !_localization) return {};
    std::string text;
    for (const std::shared_ptr<Lock>& condition : lock->conditions) {
        if (!condition) continue;
        // The separator depends on the text so far, not on the position, so a null first condition
        // leaves no leading comma: null, "A", "B" gives "A, B".
        if (!text.empty()) text += ", ";
        text += condition->Localize(*_localization);
    }
    return text;
}

void MetaScreenButton::ShowPopUp() {
    const LockByCondition* lock = _lockByCondition.Get();
    if (!lock || lock->conditions.empty()) return;
    PopUpTextPanel* panel = _popUpText.Get();
    if (!panel) return;
    panel->ChangeTextTo(LockText());
    panel->ShowPopUp();
}

}  // namespace game
