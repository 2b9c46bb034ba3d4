/*
 * Wires the quests button to the helper and redraws its badge on each OnQuestsUpdated; without a
 * helper a tap does nothing and the badge stays hidden.
 */
#include "game/Meta/Tasks/UI/QuestsButton.h"

#include "game/Meta/Tasks/UI/QuestsAndAchievementsHelper.h"

namespace game {

void QuestsButton::Start() {
    if (engine::Button* button = _button.Get()) {
        _click = button->OnClick().AddListener([this] {
            if (_helper) _helper->OpenQuestsWindow();
        });
    }
    if (_helper) _updates = _helper->OnQuestsUpdated.Subscribe([this] { UpdatePoi(); });
    // The event reports only later changes, so the badge's first state is set here.
    UpdatePoi();
}

void QuestsButton::OnDestroy() {
    _updates.Dispose();
    _click.Dispose();
}

void QuestsButton::UpdatePoi() {
    if (engine::SceneObject* poi = _poi.Get())
        poi->SetActive(_helper && _helper->HasCompletedQuestsInAnyModule());
}

}  // namespace game
