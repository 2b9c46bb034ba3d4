/*
 * Wires the icon in Start, where the lock decides whether it is used at all, then redraws the
 * badge on each quest update.
 */
#include "game/Meta/Tasks/UI/DailiesButton.h"

#include "game/Meta/Tasks/UI/QuestType.h"
#include "game/Meta/Tasks/UI/QuestsAndAchievementsHelper.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

void DailiesButton::Start() {
    // A lock with no resolver to ask counts as closed, and the early return leaves the tap
    // listener and the subscription unmade.
    if (_displayLock && (!_locks || !_locks->IsUnlocked(_displayLock.get()))) {
        Disable();
        return;
    }
    if (engine::Button* button = _button.Get()) {
        button->OnClick()
            .AddListener([this] {
                if (_helper) _helper->OpenQuestsWindow(QuestType::Daily);
            })
            .AddTo(DestroyCancellationToken());
    }
    if (_helper) _updates = _helper->OnQuestsUpdated.Subscribe([this] { UpdatePoi(); });
    // Draws the starting state without waiting for an update.
    UpdatePoi();
}

void DailiesButton::UpdatePoi() {
    const bool poi = _helper && (_helper->HasCompletedQuestsIn(QuestType::Daily) ||
                                 _helper->HasCompletedQuestsIn(QuestType::Weekly));
    if (engine::SceneObject* badge = _poi.Get()) badge->SetActive(poi);
    SetPoiEnabled(poi);
}

}  // namespace game
